// The Qt 6 Widgets backend of our USER32 layer: every window record mirrored in a widget,
// the operator's actions reported to the layer's queue, the wait for input run on Qt's
// event loop.
#pragma once
#include <functional>

#include "user32/backend.h"

class qtdialogbackend : public dialogbackend {
 public:
  bool created(HWND dialog) override;
  void shown(HWND dialog, int showcommand) override;
  void changed(HWND window) override;
  void destroyed(HWND dialog) override;
  int messagebox(HWND owner, const char* text, const char* caption, UINT type) override;
  bool choosefile(HWND owner, const filedialogrequest& request, std::string* chosen) override;
  bool waitforinput() override;
  bool textfits(HWND edit, const std::string& text) override;
  void menuchanged(HWND dialog) override;
  void setclipboardtext(const std::string& text) override;
  void emptyclipboard() override;
  bool clipboardtext(std::string* text) override;
  void baseunits(HWND dialog, int* x, int* y) override;
  bool paintsitself() override { return true; }
  void invalidated(HWND window) override;
  void paintnow(HWND window) override;
  paintdevice* beginpaint(HWND window) override;

  std::function<bool()> idle;  // see setqtidlehook

 private:
  int livedialogs = 0;
};

// Makes the Qt backend the current one, with no idle hook, and gives the application the
// classic look the form was drawn for, in the desktop's colours (formpalette.h). A
// QApplication must exist.
void useqtbackend();

// Called whenever the program's loop finds its queue empty, before the backend waits for
// Qt's events: a driver of the program (a test) acts there as the operator, once what it
// did before has all been handled. Returns whether it did something; it is asked again
// once the queue is empty, and false lets the backend wait for Qt's events.
void setqtidlehook(std::function<bool()> hook);
