// Reports the operator's actions to the layer, which posts them to its queue.
#include "user32/qt/operatoractions.h"

#include "user32/backend.h"

namespace {
int mirroringdepth = 0;
}

void reportclick(HWND button) {
  postoperatorinput(button, BM_CLICK, 0, 0);
}

void reporttyping(HWND edit, const QString& text) {
  operatortyped(edit, text.toUtf8().constData());
}

void reportmenuitem(HWND dialog, int command) {
  // As a menu sends it: notification 0, no control.
  postoperatorinput(dialog, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void reportclosebox(HWND dialog) {
  postoperatorinput(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void reportmenuleft(HWND dialog) {
  if (mirroringdepth == 0) operatorleftmenu(dialog);
}

void reportfocus(HWND control) {
  if (mirroringdepth == 0) operatorfocused(control);
}

mirroringrecords::mirroringrecords() {
  ++mirroringdepth;
}
mirroringrecords::~mirroringrecords() {
  --mirroringdepth;
}
