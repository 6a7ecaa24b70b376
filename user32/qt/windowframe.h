// The frame a dialog's template asks for, as Qt window flags: a caption, a system menu with
// its close box, minimise and maximise boxes, and whether the frame is sizeable.
#pragma once
#include <Qt>

#include "user32/resourcescript/dialogtemplate.h"

struct windowframe {
  Qt::WindowFlags flags;
  bool sizeable;  // WS_THICKFRAME: the operator may make the window larger than the form
};

// An unowned dialog is an application window, as Windows gives it a taskbar button: a
// normal top-level window to the desktop, never a dialog of some hidden leader.
windowframe frameof(const dialogtemplate& source);
