// The form on the Qt backend for tests: dialog 102 made with a procedure that records
// what it receives, shown and active, and looked up by control id. No WinMain runs: a test
// delivers what its actions posted with a loop of its own.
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
// Runs the message loop over what the operator's actions have posted, as WinMain's loop
// does for the dialog, and returns once the queue is empty.
void deliverposted(HWND dialog);

class qtform : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QWidget* window() const;
  QWidget* control(int id) const { return widgetof(dialog, id); }
  // Gives a control the keyboard focus as Tab would, recording nothing.
  void focus(int id);
  // A key pressed in the focused widget, and what it posted delivered.
  void presskey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void deliver() { deliverposted(dialog); }

  HWND dialog = nullptr;
};
