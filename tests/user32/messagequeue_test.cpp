// The in-memory message queue under WinMain's loop: order, the quit message and its code,
// waiting for input, peeking, and delivery to the dialog's procedure.
#include <gtest/gtest.h>

#include "tests/user32/memorydialog.h"

namespace {

constexpr UINT first = 0x0400;  // messages of the program's own range
constexpr UINT second = 0x0401;
constexpr UINT third = 0x0402;

class messagequeue : public memorydialog {
 protected:
  // GetMessageA's answer and the message it read.
  std::pair<BOOL, MSG> next() {
    MSG m{};
    BOOL result = GetMessageA(&m, nullptr, 0, 0);
    return {result, m};
  }
};

TEST_F(messagequeue, PostedMessagesComeInOrderAndTheQuitMessageAfterThem) {
  ASSERT_TRUE(PostMessageA(dialog, first, 1, 2));
  PostQuitMessage(7);
  ASSERT_TRUE(PostMessageA(control(idgasketbore), second, 0, 0));
  ASSERT_TRUE(PostMessageA(nullptr, third, 0, 0));  // to the thread itself

  auto [r1, m1] = next();
  EXPECT_EQ(r1, TRUE);
  EXPECT_EQ(m1.hwnd, dialog);
  EXPECT_EQ(m1.message, first);
  EXPECT_EQ(m1.wParam, 1u);
  EXPECT_EQ(m1.lParam, 2);
  auto [r2, m2] = next();
  EXPECT_EQ(r2, TRUE);
  EXPECT_EQ(m2.message, second);
  EXPECT_EQ(m2.hwnd, control(idgasketbore));
  auto [r3, m3] = next();
  EXPECT_EQ(r3, TRUE);
  EXPECT_EQ(m3.message, third);
  auto [r4, m4] = next();
  EXPECT_EQ(r4, FALSE);
  EXPECT_EQ(m4.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(m4.wParam, 7u);
}

TEST_F(messagequeue, AnEmptyQueueWithNoMoreInputEndsTheLoopWithCodeZero) {
  auto [result, m] = next();
  EXPECT_EQ(result, FALSE);
  EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(m.wParam, 0u);
}

TEST_F(messagequeue, APostedQuitMessageEndsTheLoopToo) {
  ASSERT_TRUE(PostMessageA(nullptr, WM_QUIT, 3, 0));
  auto [result, m] = next();
  EXPECT_EQ(result, FALSE);
  EXPECT_EQ(m.wParam, 3u);
}

TEST_F(messagequeue, WindowsThatAreGoneCannotBePostedToAndLoseWhatWasQueued) {
  ASSERT_TRUE(PostMessageA(control(idgasketbore), first, 0, 0));
  ASSERT_TRUE(PostMessageA(dialog, second, 0, 0));
  HWND edit = control(idgasketbore);
  ASSERT_TRUE(DestroyWindow(dialog));
  EXPECT_FALSE(PostMessageA(dialog, first, 0, 0));
  EXPECT_FALSE(PostMessageA(edit, first, 0, 0));
  auto [result, m] = next();
  EXPECT_EQ(result, FALSE) << "read message 0x" << std::hex << m.message;
}

TEST_F(messagequeue, ANewBackendStartsWithAnEmptyQueue) {
  ASSERT_TRUE(PostMessageA(nullptr, first, 0, 0));
  PostQuitMessage(4);
  useinmemorybackend();
  auto [result, m] = next();
  EXPECT_EQ(result, FALSE);
  EXPECT_EQ(m.wParam, 0u) << "the old quit code leaked into the new run";
}

// The layer departs here (user32/README.md): GetMessageA and PeekMessageA read the next
// message whatever window and range they are asked for, as the program asks for all.
TEST_F(messagequeue, TheWindowAndRangeFiltersAreNotApplied) {
  ASSERT_TRUE(PostMessageA(dialog, first, 0, 0));
  ASSERT_TRUE(PostMessageA(control(idgasketbore), second, 0, 0));
  ASSERT_TRUE(PostMessageA(control(idgasketbore), third, 0, 0));
  MSG m{};
  ASSERT_TRUE(PeekMessageA(&m, control(idgasketbore), second, second, PM_REMOVE));
  EXPECT_EQ(m.message, first);
  EXPECT_EQ(m.hwnd, dialog);
  ASSERT_TRUE(GetMessageA(&m, dialog, third, third));
  EXPECT_EQ(m.message, second);
  EXPECT_EQ(m.hwnd, control(idgasketbore));
}

TEST_F(messagequeue, DispatchDeliversToTheDialogsProcedureOnly) {
  MSG m{};
  m.message = first;
  m.wParam = 5;
  m.hwnd = dialog;
  DispatchMessageA(&m);
  m.hwnd = control(idgasketbore);
  DispatchMessageA(&m);
  m.hwnd = nullptr;
  DispatchMessageA(&m);
  EXPECT_EQ(DispatchMessageA(nullptr), 0);
  EXPECT_EQ(delivered, (std::vector<deliveredmessage>{{first, 5, 0, 0}}));
}

// The idle hook stands for the operator: it is asked whenever the queue runs dry.
class idlequeue : public messagequeue {
 protected:
  memorybackendhooks hooks() override {
    memorybackendhooks h;
    h.idle = [this] {
      ++idlecalls;
      if (idlecalls == 1) return true;  // nothing posted yet: asked again
      if (idlecalls == 2) return PostMessageA(dialog, first, 0, 0) != FALSE;
      return false;
    };
    return h;
  }
  int idlecalls = 0;
};

TEST_F(idlequeue, WaitsThroughTheIdleHookUntilItGivesUp) {
  auto [r1, m1] = next();
  EXPECT_EQ(r1, TRUE);
  EXPECT_EQ(m1.message, first);
  EXPECT_EQ(idlecalls, 2);
  auto [r2, m2] = next();
  EXPECT_EQ(r2, FALSE);
  EXPECT_EQ(m2.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(idlecalls, 3);
}

TEST_F(idlequeue, PeekingNeverWaitsAndTakesOnlyWhenAskedTo) {
  MSG m{};
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(idlecalls, 0) << "the operator is not waited for";
  EXPECT_FALSE(inputwaiting());
  ASSERT_TRUE(PostMessageA(dialog, second, 0, 0));
  PostQuitMessage(6);
  EXPECT_TRUE(inputwaiting());
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, second);
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, second);
  // The quit message is peeked like any other, and taken once.
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(m.wParam, 6u);
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_FALSE(PeekMessageA(nullptr, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(idlecalls, 0);
}

TEST(messagequeuealone, GetMessageWithoutARecordIsAnError) {
  useinmemorybackend();
  EXPECT_EQ(GetMessageA(nullptr, nullptr, 0, 0), -1);
}

}  // namespace
