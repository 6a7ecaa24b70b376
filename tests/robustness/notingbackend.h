// The in-memory backend, passed through, noting the dialog the program creates so that a
// driver working from the idle hook knows which dialog to act on.
#pragma once
#include "shell/linux/backend.h"

class notingbackend : public dialogbackend {
 public:
  explicit notingbackend(dialogbackend* memory) : memory_(memory) {}
  HWND dialog() const { return dialog_; }

  bool created(HWND dialog) override {
    if (!memory_->created(dialog)) return false;
    dialog_ = dialog;
    return true;
  }
  void shown(HWND dialog, int showcommand) override { memory_->shown(dialog, showcommand); }
  void changed(HWND window) override { memory_->changed(window); }
  void destroyed(HWND dialog) override { memory_->destroyed(dialog); }
  int messagebox(HWND owner, const char* text, const char* caption, UINT type) override {
    return memory_->messagebox(owner, text, caption, type);
  }
  bool waitforinput() override { return memory_->waitforinput(); }

 private:
  dialogbackend* memory_;
  HWND dialog_ = nullptr;
};
