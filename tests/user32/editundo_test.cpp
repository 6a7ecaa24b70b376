// The classic edit's one step of undo: which change a text went through, as the Qt edit
// finds it from the text before and after, and how runs of changes join into one step.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "user32/editundo.h"

namespace {

struct changecase {
  const char* name;
  std::string before;
  size_t selectionstart, selectionend;
  std::string after;
  size_t caret;
  size_t start;
  std::string deleted;
  size_t inserted;
};
void PrintTo(const changecase& c, std::ostream* out) { *out << c.name; }

class foundchange : public testing::TestWithParam<changecase> {};

TEST_P(foundchange, IsTheOneTheEditMade) {
  const changecase& c = GetParam();
  size_t start = 99, inserted = 99;
  std::string deleted = "?";
  ASSERT_TRUE(findedit(c.before, c.selectionstart, c.selectionend, c.after, c.caret, &start,
                       &deleted, &inserted));
  EXPECT_EQ(start, c.start);
  EXPECT_EQ(deleted, c.deleted);
  EXPECT_EQ(inserted, c.inserted);
}

// A repeated character is where the caret says, not where the texts first differ; a text
// pasted over its selection replaces all of it though it begins the same.
INSTANTIATE_TEST_SUITE_P(
    edits, foundchange,
    testing::Values(changecase{"typedatend", "3.8", 3, 3, "3.87", 4, 3, "", 1},
                    changecase{"repeatedcharacter", "aa", 1, 1, "aaa", 2, 1, "", 1},
                    changecase{"backspace", "abc", 2, 2, "ac", 1, 1, "b", 0},
                    changecase{"delete", "abc", 1, 1, "ac", 1, 1, "b", 0},
                    changecase{"overselection", ".045", 0, 4, "1", 1, 0, ".045", 1},
                    changecase{"samebeginning", "4.1", 0, 3, "4.5", 3, 0, "4.1", 3},
                    changecase{"cut", "3.875", 1, 3, "375", 1, 1, ".8", 0}),
    [](const testing::TestParamInfo<changecase>& info) { return std::string(info.param.name); });

TEST(editundo, NoChangeIsNone) {
  size_t start = 0, inserted = 0;
  std::string deleted;
  EXPECT_FALSE(findedit("3.5", 1, 1, "3.5", 1, &start, &deleted, &inserted));
}

// Typing on at one place is one step; Backspace and Delete run on in their direction; a
// change elsewhere starts a new step.
TEST(editundo, RunsOfChangesJoin) {
  editundo undo;
  noteedit(&undo, 0, ".030", 1);  // a text typed over the whole field
  noteedit(&undo, 1, "", 1);
  EXPECT_EQ(undo.deleted, ".030");
  EXPECT_EQ(undo.position, 0u);
  EXPECT_EQ(undo.inserted, 2u);
  noteedit(&undo, 1, "x", 0);  // Backspace: typing ends, the deletion is the step
  noteedit(&undo, 0, "y", 0);
  EXPECT_EQ(undo.deleted, "yx");
  EXPECT_EQ(undo.position, 0u);
  EXPECT_EQ(undo.inserted, 0u);
  noteedit(&undo, 5, "", 1);  // typing somewhere new
  EXPECT_EQ(undo.deleted, "");
  EXPECT_EQ(undo.position, 5u);
  EXPECT_EQ(undo.inserted, 1u);
}

}  // namespace
