// A fixture for the layer's own tests: the form created and shown on a fresh in-memory
// backend, its procedure recording what it receives.
#pragma once
#include <gtest/gtest.h>

#include "form/ids.h"
#include "user32/backend.h"
#include "user32/memory/memorybackend.h"
#include "tests/user32/recorder.h"

class memorydialog : public testing::Test {
 protected:
  void SetUp() override {
    useinmemorybackend(hooks());
    delivered.clear();
    dialog =
        CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, recordingprocedure, 0);
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOWDEFAULT);
    delivered.clear();
  }
  void TearDown() override { DestroyWindow(dialog); }
  virtual memorybackendhooks hooks() { return {}; }

  HWND control(int id) { return GetDlgItem(dialog, id); }
  int focusid() { return dialog->focus ? dialog->focus->id : 0; }

  HWND dialog = nullptr;
};
