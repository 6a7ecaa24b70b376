// The in-memory backend: the window records are the whole dialog. Message boxes are
// answered by the hooks, file dialogs too, and kept only for a caller that asked (a long
// session would otherwise grow without end); waiting for input asks the idle hook; text
// fits a field as it fits the Win32 dialog's; the clipboard is a text of its own.
#include "user32/memory/memorybackend.h"

#include "user32/backend.h"
#include "user32/memory/drawingrecorder.h"
#include "user32/win32font.h"
#include "user32/messageboxbuttons.h"

namespace {

class memorybackend final : public dialogbackend {
 public:
  memorybackendhooks hooks;
  std::vector<shownmessagebox> boxes;
  bool failnextcreation = false;
  bool recording = false;

  bool created(HWND dialog) override {
    bool fail = failnextcreation;
    failnextcreation = false;
    if (!fail && hooks.created) hooks.created(dialog);
    return !fail;
  }
  void shown(HWND, int) override {}
  void changed(HWND) override {}
  void destroyed(HWND dialog) override {
    if (hooks.destroyed) hooks.destroyed(dialog);
    memorydrawings().forget(dialog);
  }
  int messagebox(HWND owner, const char* text, const char* caption, UINT type) override {
    shownmessagebox shown{owner, caption, text, type};
    if (recording) boxes.push_back(shown);  // before the hook, which may clear the record
    if (hooks.messagebox) hooks.messagebox(shown);
    int buttons[3];
    int count = messageboxbuttons(type, buttons);
    if (count == 1) return buttons[0];
    int answer = hooks.answer ? hooks.answer(shown) : 0;
    for (int i = 0; i < count; ++i)
      if (buttons[i] == answer) return answer;
    return messageboxescape(type);
  }
  bool choosefile(HWND, const filedialogrequest& request, std::string* chosen) override {
    return hooks.choosefile && hooks.choosefile(request, chosen);
  }
  bool waitforinput() override { return hooks.idle && hooks.idle(); }
  bool textfits(HWND edit, const std::string& text) override {
    return edit->source == nullptr || win32fits(text, edit->source->width);
  }
  void menuchanged(HWND) override {}
  void setclipboardtext(const std::string& text) override {
    clipboard = text;
    clipboardholdstext = true;
  }
  void emptyclipboard() override {
    clipboard.clear();
    clipboardholdstext = false;
  }
  bool clipboardtext(std::string* text) override {
    *text = clipboard;
    return clipboardholdstext;
  }

  // The Win32 dialog's units, of its 8-point MS Sans Serif.
  void baseunits(HWND, int* x, int* y) override {
    *x = win32baseunitx();
    *y = win32textheight();
  }
  paintdevice* beginpaint(HWND window) override { return memorydrawings().begin(window); }
  void endpaint(HWND window) override { memorydrawings().end(window); }

  std::string clipboard;
  bool clipboardholdstext = false;
};

memorybackend& backend() {
  static memorybackend instance;
  return instance;
}

}  // namespace

void useinmemorybackend(memorybackendhooks hooks) {
  memorybackend& b = backend();
  b.hooks = std::move(hooks);
  b.boxes.clear();
  b.failnextcreation = false;
  b.recording = false;
  b.emptyclipboard();
  memorydrawings().records.clear();
  setdialogbackend(&b);
}

void recordmessageboxes() {
  backend().recording = true;
}
const std::vector<shownmessagebox>& shownmessageboxes() {
  return backend().boxes;
}
void clearshownmessageboxes() {
  backend().boxes.clear();
}

void failnextdialogcreation() {
  backend().failnextcreation = true;
}
