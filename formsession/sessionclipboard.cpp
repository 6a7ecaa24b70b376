// The clipboard in a session: paste puts a text there and presses Ctrl+V in a field;
// clipboard prints what it holds, every byte an operator could not read written out.
#include <cstring>
#include <string>

#include "formsession/escape.h"
#include "formsession/sessioncommands.h"
#include "formsession/sessionoperator.h"

namespace {

// The clipboard's text format, and a block of it for the text and back. On Windows the
// clipboard reads 8-bit text in its locale's code page, not in the program's UTF-8: the text
// goes there, and comes back, as wide text. Our own layer's clipboard holds the bytes.
#ifdef _WIN32
constexpr UINT textformat = CF_UNICODETEXT;

HGLOBAL textblock(const std::string& text) {
  const int count = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
  HGLOBAL block = count > 0 ? GlobalAlloc(GMEM_MOVEABLE, count * sizeof(WCHAR)) : nullptr;
  void* wide = block != nullptr ? GlobalLock(block) : nullptr;
  if (wide == nullptr) {
    if (block != nullptr) GlobalFree(block);
    return nullptr;
  }
  MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, static_cast<WCHAR*>(wide), count);
  GlobalUnlock(block);
  return block;
}

std::string blocktext(HANDLE block) {
  std::string text;
  const WCHAR* wide = static_cast<const WCHAR*>(GlobalLock(block));
  if (wide == nullptr) return text;
  // Up to the terminator, and never past the block.
  const SIZE_T most = GlobalSize(block) / sizeof(WCHAR);
  int length = 0;
  while (static_cast<SIZE_T>(length) < most && wide[length] != 0) ++length;
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  text.resize(static_cast<size_t>(size));
  if (size > 0) WideCharToMultiByte(CP_UTF8, 0, wide, length, &text[0], size, nullptr, nullptr);
  GlobalUnlock(block);
  return text;
}
#else
constexpr UINT textformat = CF_TEXT;

HGLOBAL textblock(const std::string& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  void* bytes = block != nullptr ? GlobalLock(block) : nullptr;
  if (bytes == nullptr) {
    if (block != nullptr) GlobalFree(block);
    return nullptr;
  }
  std::memcpy(bytes, text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  return block;
}

std::string blocktext(HANDLE block) {
  std::string text;
  if (const char* bytes = static_cast<const char*>(GlobalLock(block))) {
    // Up to the terminator, and never past the block.
    SIZE_T size = GlobalSize(block);
    const void* end = std::memchr(bytes, '\0', size);
    text.assign(bytes, end != nullptr ? static_cast<const char*>(end) - bytes : size);
    GlobalUnlock(block);
  }
  return text;
}
#endif

// Puts text on the clipboard; false when the clipboard cannot be had.
bool puttext(const std::string& text) {
  HGLOBAL block = textblock(text);
  if (block == nullptr) return false;
  if (!OpenClipboard(nullptr)) {
    GlobalFree(block);
    return false;
  }
  EmptyClipboard();
  // Once taken, the block is the clipboard's.
  bool taken = SetClipboardData(textformat, block) != nullptr;
  CloseClipboard();
  if (!taken) GlobalFree(block);
  return taken;
}

// The clipboard's text, up to its terminator; empty when it holds none.
std::string cliptext() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE block = GetClipboardData(textformat)) text = blocktext(block);
  CloseClipboard();
  return text;
}

}  // namespace

bool pastecommand(const std::string& rest) {
  std::string text;
  HWND edit = editnamed(rest, &text);
  if (edit == nullptr || !puttext(text)) return false;
  operatorpaste(edit);
  return true;
}

// A line break of the clipboard's text is CRLF on Windows and LF elsewhere: either prints
// as the one line break, so a script shows the same text on every runner.
std::string withlinefeeds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

bool showclipboard(std::FILE* out) {
  std::fprintf(out, "clipboard \"%s\"\n", escapedtext(withlinefeeds(cliptext())).c_str());
  return true;
}

void emptyclipboard() {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  CloseClipboard();
}
