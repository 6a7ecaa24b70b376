// The form on the Qt backend for tests: dialog 102 made with a procedure that records
// what it receives, shown and active, and looked up by control id.
#pragma once
#include <gtest/gtest.h>

#include <QWidget>

#include "platform.h"

HINSTANCE testinstance();

// The widget that shows control id of dialog, or nullptr.
QWidget* widgetof(HWND dialog, int id);
// The id of the control holding Qt's keyboard focus, 0 for none.
int focusedid();
// Lets queued events run, and the widgets of a destroyed dialog be deleted.
void pumpqt();

class qtform : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QWidget* window() const;
  QWidget* control(int id) const { return widgetof(dialog, id); }
  // Gives a control the keyboard focus as Tab would, recording nothing.
  void focus(int id);
  void presskey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  HWND dialog = nullptr;
};
