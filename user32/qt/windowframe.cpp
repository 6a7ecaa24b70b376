// Window styles of the template to Qt's window hints.
#include "user32/qt/windowframe.h"

#include <algorithm>
#include <string>

namespace {

bool hasstyle(const dialogtemplate& source, const char* name) {
  return std::find(source.styles.begin(), source.styles.end(), name) != source.styles.end();
}

}  // namespace

windowframe frameof(const dialogtemplate& source) {
  // Qt::CustomizeWindowHint: exactly the buttons named below, not Qt's default set for a
  // window, which has them all.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (hasstyle(source, "WS_CAPTION")) flags |= Qt::WindowTitleHint;
  if (hasstyle(source, "WS_SYSMENU")) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (hasstyle(source, "WS_MINIMIZEBOX")) flags |= Qt::WindowMinimizeButtonHint;
  if (hasstyle(source, "WS_MAXIMIZEBOX")) flags |= Qt::WindowMaximizeButtonHint;
  return {flags, hasstyle(source, "WS_THICKFRAME")};
}
