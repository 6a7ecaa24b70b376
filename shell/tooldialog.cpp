// Helpers of the Tools dialogs, in the style of the main dialog's procedure: every figure
// through the engine's formatter and the form's reader, so it is the same everywhere.
#include "shell/tooldialog.h"

#include <cmath>
#include <cstring>

#include "engine/calculation.h"
#include "engine/numberformat.h"
#include "engine/quantities.h"
#include "form/decimalreader.h"
#include "form/ids.h"
#include "form/operatorinput.h"
#include "form/presets.h"

namespace {

// Beyond this no field of the form takes a value (the largest limit is 200), and the text
// of a value stays short.
constexpr double largestfigure = 1.0e6;

// "-0.00" and "-.000" show a value that rounds to zero: it is zero to the form too.
bool isnegativezero(const char* text) {
  if (text[0] != '-') return false;
  for (const char* c = text + 1; *c != '\0'; ++c)
    if (*c != '0' && *c != '.') return false;
  return true;
}

// The radio buttons of the form in the group (the hundred) of button.
void groupof(int button, int* first, int* last) {
  *first = button;
  *last = button;
  for (int id : radiobuttons()) {
    if (id / 100 != button / 100) continue;
    if (id < *first) *first = id;
    if (id > *last) *last = id;
  }
}

}  // namespace

bool readtoolnumber(HWND tool, int id, float* value) {
  char text[holdingstringsize];
  GetDlgItemTextA(tool, id, text, holdingstringsize);
  return readfieldvalue(text, value) == fieldreading::number;
}

void showtoolerror(HWND tool, const char* message) {
  MessageBoxA(tool, message, "Error", MB_ICONERROR);
}

void clearanswer(HWND tool, int answer, int use) {
  SetDlgItemTextA(tool, answer, "");
  if (use != 0) EnableWindow(GetDlgItem(tool, use), FALSE);
}

bool calculatemainform(HWND tool, HWND mainform) {
  if (getoperatorinput(mainform) == 0 && calculatecompression(mainform) == 0) return true;
  showtoolerror(tool, quantities.errormessagestring);
  return false;
}

bool formatfigure(char (&text)[figuresize], double value, int decimals) {
  text[0] = '\0';
  if (!std::isfinite(value) || std::fabs(value) >= largestfigure) return false;
  const char* const formats[] = {"%1.0f", "%1.1f", "%1.2f", "%1.3f"};
  formattext(text, figuresize, formats[decimals >= 0 && decimals <= 3 ? decimals : 2], value);
  if (isnegativezero(text)) std::memmove(text, text + 1, std::strlen(text));
  if (decimals == 3 && text[0] == '0' && text[1] == '.')
    std::memmove(text, text + 1, std::strlen(text));
  return true;
}

void limittoolfield(HWND tool, int field) {
  SendMessageA(GetDlgItem(tool, field), EM_LIMITTEXT, fieldtextlimit, 0);
}

void appendtext(char* out, int capacity, const char* text) {
  int length = static_cast<int>(std::strlen(out));
  for (; *text != '\0' && length < capacity - 1; ++text) out[length++] = *text;
  out[length] = '\0';
}

void chooseonform(HWND mainform, int button) {
  int first = 0;
  int last = 0;
  groupof(button, &first, &last);
  CheckRadioButton(mainform, first, last, button);
  SendMessageA(mainform, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(mainform, button)));
}

void writeonform(HWND mainform, int field, const char* text) {
  SetDlgItemTextA(mainform, field, text);
}

void copytooltext(HWND tool, const char* text, int length, const char* failure) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(length) + 1);
  void* bytes = block != nullptr ? GlobalLock(block) : nullptr;
  if (bytes == nullptr) {
    if (block != nullptr) GlobalFree(block);
    showtoolerror(tool, failure);
    return;
  }
  std::memcpy(bytes, text, static_cast<size_t>(length) + 1);
  GlobalUnlock(block);
  bool taken = false;
  if (OpenClipboard(tool)) {
    EmptyClipboard();
    taken = SetClipboardData(CF_TEXT, block) != nullptr;  // the block is the clipboard's now
    CloseClipboard();
  }
  if (taken) return;
  GlobalFree(block);
  showtoolerror(tool, failure);
}
