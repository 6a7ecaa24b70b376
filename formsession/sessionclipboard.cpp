// The clipboard in a session: paste puts a text there and presses Ctrl+V in a field;
// clipboard prints what it holds, every byte an operator could not read written out.
#include <cstring>
#include <string>

#include "formsession/escape.h"
#include "formsession/sessioncommands.h"
#include "formsession/sessionoperator.h"

namespace {

// Puts text on the clipboard as CF_TEXT; false when the clipboard cannot be had.
bool puttext(const std::string& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (block == nullptr) return false;
  void* bytes = GlobalLock(block);
  if (bytes == nullptr) {
    GlobalFree(block);
    return false;
  }
  std::memcpy(bytes, text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(block);
    return false;
  }
  EmptyClipboard();
  // Once taken, the block is the clipboard's.
  bool taken = SetClipboardData(CF_TEXT, block) != nullptr;
  CloseClipboard();
  if (!taken) GlobalFree(block);
  return taken;
}

// The clipboard's text, up to its terminator; empty when it holds none.
std::string cliptext() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE block = GetClipboardData(CF_TEXT)) {
    if (const char* bytes = static_cast<const char*>(GlobalLock(block))) {
      // Up to the terminator, and never past the block.
      SIZE_T size = GlobalSize(block);
      const void* end = std::memchr(bytes, '\0', size);
      text.assign(bytes, end != nullptr ? static_cast<const char*>(end) - bytes : size);
      GlobalUnlock(block);
    }
  }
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
