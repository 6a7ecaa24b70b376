// The registry of live windows with several dialogs at once: each window is found wherever
// its record lies in memory, and a dialog that goes takes exactly its own controls along.
#include <gtest/gtest.h>

#include <vector>

#include "form/ids.h"
#include "user32/backend.h"
#include "user32/memory/memorybackend.h"
#include "tests/user32/recorder.h"

namespace {

HWND createform() {
  return CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, recordingprocedure, 0);
}

// The dialog and every control of it.
std::vector<HWND> windowsof(HWND dialog) {
  std::vector<HWND> windows = dialog->children;
  windows.push_back(dialog);
  return windows;
}

void expectalive(const std::vector<HWND>& windows, bool alive, const char* which) {
  for (HWND window : windows) EXPECT_EQ(IsWindow(window) != FALSE, alive) << which;
}

class registry : public testing::Test {
 protected:
  void SetUp() override { useinmemorybackend(); }
};

TEST_F(registry, DestroyingOneDialogLeavesTheOthersWhole) {
  HWND first = createform();
  HWND middle = createform();
  HWND last = createform();
  ASSERT_TRUE(first && middle && last);
  const std::vector<HWND> middlewindows = windowsof(middle);
  // The middle dialog is the last one looked up before it goes.
  ASSERT_NE(GetDlgItem(middle, idgasketbore), nullptr);
  ASSERT_TRUE(DestroyWindow(middle));

  expectalive(middlewindows, false, "the destroyed dialog's windows");
  expectalive(windowsof(first), true, "the first dialog's windows");
  expectalive(windowsof(last), true, "the last dialog's windows");
  // Lookups alternating between dialogs, live and stale, each get their own answer.
  for (HWND dialog : {first, middle, last, middle, first}) {
    const bool live = dialog != middle;
    EXPECT_EQ(GetDlgItem(dialog, idgasketbore) != nullptr, live);
    EXPECT_EQ(SetDlgItemTextA(dialog, idgasketbore, "3.875") != FALSE, live);
  }
  const std::vector<HWND> firstwindows = windowsof(first);
  const std::vector<HWND> lastwindows = windowsof(last);
  DestroyWindow(first);
  expectalive(firstwindows, false, "the first dialog's windows, once it is gone");
  expectalive(lastwindows, true, "the last dialog's windows, the only ones left");
  DestroyWindow(last);
  expectalive(lastwindows, false, "the last dialog's windows, once it is gone");
}

TEST_F(registry, ARefusedCreationTakesNoOtherWindowWithIt) {
  HWND kept = createform();
  ASSERT_NE(kept, nullptr);
  failnextdialogcreation();
  EXPECT_EQ(createform(), nullptr);
  expectalive(windowsof(kept), true, "the dialog created before");
  HWND next = createform();
  ASSERT_NE(next, nullptr);
  DestroyWindow(kept);
  expectalive(windowsof(next), true, "the dialog created after");
  DestroyWindow(next);
}

}  // namespace
