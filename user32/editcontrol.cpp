// The edit control's own handling: typed characters and Ctrl+V go in at the caret, over the
// selection, as far as they fit the field (an edit without auto-scroll takes the
// characters that fit its width and refuses the rest) and its limit; Ctrl+C and Ctrl+X
// copy and cut the selection, Ctrl+Z takes back the last change (user32/editundo.h); the
// caret keys; the selection and limit messages; and WM_SETTEXT, which fits nothing, puts
// the caret first and leaves nothing to undo.
#include <algorithm>
#include <string>
#include <vector>

#include "user32/layer.h"

namespace {

constexpr size_t largestlimit = 0x7FFFFFFE;  // what a limit of 0 stands for

size_t selectionstart(HWND edit) {
  return std::min(edit->selectionanchor, edit->caret);
}
size_t selectionend(HWND edit) {
  return std::max(edit->selectionanchor, edit->caret);
}

bool fits(HWND edit, const std::string& text) {
  dialogbackend* backend = currentdialogbackend();
  return backend == nullptr || backend->textfits(edit, text);
}

// The text is UTF-8 (where Win32 has the ANSI code page: user32/README.md): a character's
// later bytes are 10xxxxxx, and the text is only ever cut, and the caret only ever stands,
// where a character starts.
bool continuationbyte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where each character of the text ends, in order.
std::vector<size_t> characterends(const std::string& text) {
  std::vector<size_t> ends;
  for (size_t at = 1; at <= text.size(); ++at)
    if (at == text.size() || !continuationbyte(text[at])) ends.push_back(at);
  return ends;
}

// Replaces the selection with as many whole characters of `inserted` as the limit (in
// bytes) and the width allow; the caret ends after what went in. The dialog hears of a
// change.
void replaceselection(HWND edit, const std::string& inserted) {
  size_t start = selectionstart(edit), end = selectionend(edit);
  size_t kept = edit->text.size() - (end - start);
  size_t room = edit->textlimit > kept ? edit->textlimit - kept : 0;
  std::vector<size_t> ends = characterends(inserted);
  while (!ends.empty() && ends.back() > room) ends.pop_back();
  std::string before = edit->text.substr(0, start), after = edit->text.substr(end);
  // The most characters that fit: widths only grow with more characters.
  size_t low = 0, high = ends.size();
  while (low < high) {
    size_t middle = (low + high + 1) / 2;
    if (fits(edit, before + inserted.substr(0, ends[middle - 1]) + after))
      low = middle;
    else
      high = middle - 1;
  }
  size_t taken = low == 0 ? 0 : ends[low - 1];
  std::string text = before + inserted.substr(0, taken) + after;
  edit->selectionanchor = edit->caret = start + taken;
  noteedit(&edit->undo, start, edit->text.substr(start, end - start), taken);
  if (text == edit->text) return;
  edit->text = text;
  notifychanged(edit);
  sendcommand(edit->parent, edit->id, EN_CHANGE, edit);
}

size_t previouscharacter(const std::string& text, size_t at) {
  if (at == 0) return 0;
  do --at;
  while (at > 0 && continuationbyte(text[at]));
  return at;
}

size_t nextcharacter(const std::string& text, size_t at) {
  if (at >= text.size()) return text.size();
  do ++at;
  while (at < text.size() && continuationbyte(text[at]));
  return at;
}

// A single-line edit takes the clipboard's text up to its first line break; a clipboard
// without text leaves the edit as it is.
void paste(HWND edit) {
  if (!OpenClipboard(nullptr)) return;
  std::string text;
  HANDLE block = GetClipboardData(CF_TEXT);
  const char* bytes = block != nullptr ? static_cast<const char*>(GlobalLock(block)) : nullptr;
  if (bytes != nullptr) {
    SIZE_T size = GlobalSize(block);
    for (SIZE_T i = 0; i < size && bytes[i] != '\0' && bytes[i] != '\r' && bytes[i] != '\n'; ++i)
      text += bytes[i];
    GlobalUnlock(block);
  }
  CloseClipboard();
  if (bytes != nullptr) replaceselection(edit, text);
}

// The selection as CF_TEXT on the clipboard; with nothing selected the clipboard stays.
void copy(HWND edit) {
  size_t start = selectionstart(edit), end = selectionend(edit);
  if (start == end || !OpenClipboard(nullptr)) return;
  std::string text = edit->text.substr(start, end - start);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  char* bytes = block != nullptr ? static_cast<char*>(GlobalLock(block)) : nullptr;
  if (bytes != nullptr) {
    std::copy(text.c_str(), text.c_str() + text.size() + 1, bytes);
    GlobalUnlock(block);
    EmptyClipboard();
    if (SetClipboardData(CF_TEXT, block) == nullptr) GlobalFree(block);
  } else if (block != nullptr) {
    GlobalFree(block);
  }
  CloseClipboard();
}

// The last change taken back, its text selected; the step is then the undoing, which a
// second undo takes back in turn.
void undo(HWND edit) {
  editundo last = edit->undo;
  edit->undo = {};
  edit->selectionanchor = std::min(last.position, edit->text.size());
  edit->caret = std::min(last.position + last.inserted, edit->text.size());
  replaceselection(edit, last.deleted);
  edit->selectionanchor = std::min(edit->undo.position, edit->text.size());
  edit->caret = std::min(edit->undo.position + edit->undo.inserted, edit->text.size());
  notifychanged(edit);
}

void typecharacter(HWND edit, WPARAM character) {
  constexpr WPARAM controlc = 0x03, controlv = 0x16, controlx = 0x18, controlz = 0x1A,
                   backspace = 0x08;
  if (character == controlc) {
    copy(edit);
  } else if (character == controlx) {
    copy(edit);
    replaceselection(edit, "");
  } else if (character == controlz) {
    undo(edit);
  } else if (character == controlv) {
    paste(edit);
  } else if (character == backspace) {
    if (edit->selectionanchor == edit->caret)
      edit->selectionanchor = previouscharacter(edit->text, edit->caret);
    replaceselection(edit, "");
  } else if (character >= 0x20 && character <= 0xFF && character != 0x7F) {
    replaceselection(edit, std::string(1, static_cast<char>(character)));
  }
  // Other control characters type nothing: Ctrl+C and Ctrl+X too (user32/README.md).
}

// The caret keys of a single-line edit: Up and Down move as Left and Right. The caret moves
// from where it is, a selection or not; with Shift held the selection stretches to it.
void presscaretkey(HWND edit, WPARAM key) {
  size_t caret = edit->caret, length = edit->text.size();
  switch (key) {
    case VK_LEFT:
    case VK_UP:
      caret = previouscharacter(edit->text, caret);
      break;
    case VK_RIGHT:
    case VK_DOWN:
      caret = nextcharacter(edit->text, caret);
      break;
    case VK_HOME:
      caret = 0;
      break;
    case VK_END:
      caret = length;
      break;
    case VK_DELETE:
      if (edit->selectionanchor == edit->caret) edit->caret = nextcharacter(edit->text, caret);
      replaceselection(edit, "");
      return;
    default:
      return;
  }
  edit->caret = caret;
  if (GetKeyState(VK_SHIFT) >= 0) edit->selectionanchor = caret;
}

void setselection(HWND edit, WPARAM start, LPARAM end) {
  size_t length = edit->text.size();
  long first = static_cast<long>(start), last = static_cast<long>(end);
  if (first == -1) {  // deselects, the caret staying where it is
    edit->selectionanchor = edit->caret;
    return;
  }
  auto clip = [length](long at) {
    return at < 0 ? length : std::min(static_cast<size_t>(at), length);
  };
  edit->selectionanchor = clip(first);
  edit->caret = clip(last);
}

}  // namespace

bool editprocedure(HWND edit, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
  *result = 0;
  switch (message) {
    case WM_SETTEXT:
      settext(edit, reinterpret_cast<const char*>(lparam));
      *result = TRUE;
      return true;
    case WM_CHAR:
      if (edit->enabled) typecharacter(edit, wparam);
      return true;
    case WM_PASTE:
      if (edit->enabled) paste(edit);
      return true;
    case WM_KEYDOWN:
      presscaretkey(edit, wparam);
      return true;
    case EM_SETSEL:
      setselection(edit, wparam, lparam);
      return true;
    case EM_GETSEL: {
      DWORD start = static_cast<DWORD>(selectionstart(edit)),
            end = static_cast<DWORD>(selectionend(edit));
      if (wparam != 0) *reinterpret_cast<DWORD*>(wparam) = start;
      if (lparam != 0) *reinterpret_cast<DWORD*>(lparam) = end;
      *result = static_cast<LRESULT>(MAKEWPARAM(start, end));
      return true;
    }
    case EM_LIMITTEXT:
      edit->textlimit = wparam == 0 ? largestlimit : static_cast<size_t>(wparam);
      return true;
    case EM_GETLIMITTEXT:
      *result = static_cast<LRESULT>(edit->textlimit);
      return true;
  }
  return false;
}
