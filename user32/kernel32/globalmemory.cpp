// Memory blocks for the clipboard, as GlobalAlloc gives them: a handle is a number that is
// looked up before it is used, so a stale or foreign handle is refused rather than followed.
#include <cstdint>
#include <map>
#include <memory>
#include <new>

#include "user32/layer.h"

namespace {

struct block {
  std::unique_ptr<char[]> bytes;
  SIZE_T size;
  int locks;
};

std::map<HGLOBAL, block>& blocks() {
  static std::map<HGLOBAL, block> table;
  return table;
}
uintptr_t lastserial = 0;

block* find(HGLOBAL memory) {
  auto found = blocks().find(memory);
  return found == blocks().end() ? nullptr : &found->second;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
  block b{std::unique_ptr<char[]>(new (std::nothrow) char[bytes > 0 ? bytes : 1]()), bytes, 0};
  if (!b.bytes) return nullptr;
  // Never a null handle, and never one given before.
  HGLOBAL handle = reinterpret_cast<HGLOBAL>(++lastserial);
  blocks()[handle] = std::move(b);
  return handle;
}

void* GlobalLock(HGLOBAL memory) {
  block* b = find(memory);
  if (b == nullptr) return nullptr;
  ++b->locks;
  return b->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL memory) {
  block* b = find(memory);
  if (b == nullptr || b->locks == 0) return FALSE;
  return --b->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
  if (memory == nullptr) return nullptr;
  return blocks().erase(memory) > 0 ? nullptr : memory;
}

SIZE_T GlobalSize(HGLOBAL memory) {
  block* b = find(memory);
  return b == nullptr ? 0 : b->size;
}
