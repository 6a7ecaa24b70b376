// The program's name and icon on the desktop.
#include "desktop/desktopidentity.h"

#include <QGuiApplication>

#include "desktop/programicon.h"

void takedesktopidentity() {
  const QString id = QString::fromLatin1(desktopid);
  // A desktop matches a window to its launcher by WM_CLASS against StartupWMClass, or by
  // the Wayland app id against the desktop file's name: both are the desktop id.
  QCoreApplication::setApplicationName(id);
  QGuiApplication::setDesktopFileName(id);
  QGuiApplication::setWindowIcon(programicon());
}
