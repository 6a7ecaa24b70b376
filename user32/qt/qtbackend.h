// The Qt 6 Widgets backend of our USER32 layer: every window record mirrored in a widget,
// the operator's actions handed to the layer, the wait for input run on Qt's event loop.
#pragma once
#include "user32/backend.h"

class qtdialogbackend : public dialogbackend {
 public:
  bool created(HWND dialog) override;
  void shown(HWND dialog, int showcommand) override;
  void changed(HWND window) override;
  void destroyed(HWND dialog) override;
  int messagebox(HWND owner, const char* text, const char* caption, UINT type) override;
  bool waitforinput() override;

 private:
  int livedialogs = 0;
};

// Makes the Qt backend the current one and gives the application the classic look the
// form was drawn for. A QApplication must exist.
void useqtbackend();
