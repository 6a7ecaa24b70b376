// The layer's clipboard in memory: open for one at a time, CF_TEXT in a block it takes
// over, an emptied clipboard distinct from an empty text; and the memory blocks, whose
// handles are checked before they are used.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/user32/memorydialog.h"

namespace {

// The size is the caller's to choose: it counts the terminator only if the caller does, and must
// not exceed the bytes given. The block belongs to the caller until SetClipboardData accepts it.
HGLOBAL blockof(const char* bytes, SIZE_T size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(block), bytes, size);
  GlobalUnlock(block);
  return block;
}

// The clipboard's text, or "(none)".
std::string cliptext() {
  // Opens and closes the clipboard itself, so a test must have closed it first or it gets "(not
  // open)".
  if (!OpenClipboard(nullptr)) return "(not open)";
  HANDLE block = GetClipboardData(CF_TEXT);
  std::string text = "(none)";
  if (block != nullptr) {
    // Copied while the block is locked and the clipboard open, as the pointer is not ours to keep
    // after that.
    text = static_cast<const char*>(GlobalLock(block));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return text;
}

using clipboard = memorydialog;

TEST_F(clipboard, OpensForOneAtATime) {
  EXPECT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr));
  EXPECT_TRUE(CloseClipboard());
  EXPECT_FALSE(CloseClipboard());
  EXPECT_FALSE(EmptyClipboard()) << "only while open";
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
}

TEST_F(clipboard, HoldsTheTextUpToItsTerminatorAndNeverPastTheBlock) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  // Nine bytes are 4.1, a terminator, tail and the literal's own terminator; the text ends at the
  // first of the two.
  ASSERT_NE(SetClipboardData(CF_TEXT, blockof("4.1\0tail", 9)), nullptr);
  CloseClipboard();
  EXPECT_EQ(cliptext(), "4.1");
  ASSERT_TRUE(OpenClipboard(nullptr));
  // No EmptyClipboard this time: the new text replaces the old one all the same.
  ASSERT_NE(SetClipboardData(CF_TEXT, blockof("12345", 3)), nullptr);  // no terminator
  CloseClipboard();
  EXPECT_EQ(cliptext(), "123");
}

TEST_F(clipboard, AnEmptiedClipboardHoldsNoTextAndAnEmptyTextIsOne) {
  EXPECT_EQ(cliptext(), "(none)") << "a new backend starts empty";
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  ASSERT_TRUE(OpenClipboard(nullptr));
  // One byte, the terminator alone, which makes a text of length zero and not an absent one.
  SetClipboardData(CF_TEXT, blockof("", 1));
  CloseClipboard();
  EXPECT_EQ(cliptext(), "");
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
  EXPECT_EQ(cliptext(), "(none)");
}

TEST_F(clipboard, TakesOverTheBlockAndRefusesWhatIsNoText) {
  HGLOBAL block = blockof("3.9", 4);
  // A refused block stays the test's own, so the same one can be offered again until it is
  // accepted below.
  EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr) << "not while closed";
  ASSERT_TRUE(OpenClipboard(nullptr));
  constexpr UINT bitmap = 2;
  EXPECT_EQ(SetClipboardData(bitmap, block), nullptr);
  EXPECT_EQ(GetClipboardData(bitmap), nullptr);
  EXPECT_EQ(SetClipboardData(CF_TEXT, nullptr), nullptr);
  EXPECT_NE(SetClipboardData(CF_TEXT, block), nullptr);
  CloseClipboard();
  EXPECT_EQ(GlobalLock(block), nullptr) << "the block is the clipboard's now";
  EXPECT_EQ(cliptext(), "3.9");
}

TEST(globalmemory, StaleAndForeignHandlesAreRefused) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 8u);
  EXPECT_NE(GlobalLock(block), nullptr);
  // False here is no failure: GlobalUnlock returns it when the lock count reaches zero.
  EXPECT_FALSE(GlobalUnlock(block)) << "the last lock";
  // GlobalFree returns null on success and the handle itself on failure.
  EXPECT_EQ(GlobalFree(block), nullptr);
  EXPECT_EQ(GlobalLock(block), nullptr);
  EXPECT_EQ(GlobalSize(block), 0u);
  EXPECT_EQ(GlobalFree(block), block) << "freeing twice fails";
  int local = 0;
  EXPECT_EQ(GlobalLock(&local), nullptr);
  EXPECT_EQ(GlobalFree(nullptr), nullptr);
  // Were the freed handle given out again, a stale copy of it would reach someone else's block.
  HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
  EXPECT_NE(empty, block) << "a handle is never given twice";
  GlobalFree(empty);
}

}  // namespace
