// The ties between widgets and records: found both ways while bound, gone once unbound,
// and a widget Qt deleted while bound, or any widget made later, is tied to nothing.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <vector>

#include "user32/qt/windowbinding.h"

namespace {

TEST(windowbinding, tieswidgetsandrecordsbothwaysuntilunbound) {
  HWND__ first{}, second{};
  QWidget one, two;
  bindrecord(&one, &first);
  bindrecord(&two, &second);
  EXPECT_EQ(boundrecord(&one), &first);
  EXPECT_EQ(boundrecord(&two), &second);
  EXPECT_EQ(viewof(&first), &one);
  EXPECT_EQ(viewof(&second), &two);
  unbindrecord(&one);
  EXPECT_EQ(boundrecord(&one), nullptr);
  EXPECT_EQ(viewof(&first), nullptr);
  EXPECT_EQ(boundrecord(&two), &second) << "the other tie stays";
  unbindrecord(&two);
  EXPECT_EQ(boundrecord(nullptr), nullptr);
  EXPECT_EQ(viewof(nullptr), nullptr);
}

TEST(windowbinding, awidgetdeletedwhileboundistiedtonothing) {
  HWND__ record{};
  auto widget = std::make_unique<QWidget>();
  bindrecord(widget.get(), &record);
  widget.reset();
  EXPECT_EQ(viewof(&record), nullptr);
  // Widgets made now may take the deleted one's address; none of them is tied.
  std::vector<std::unique_ptr<QWidget>> later;
  for (int made = 0; made < 8; ++made) {
    later.push_back(std::make_unique<QWidget>());
    EXPECT_EQ(boundrecord(later.back().get()), nullptr);
  }
}

}  // namespace
