// The program's identity on the desktop agrees with its launcher: the window's class and
// app id are the desktop id, which is the desktop entry's name and its StartupWMClass,
// and windows show the program's icon.
#include "desktop/desktopidentity.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QRegularExpression>

#include "desktop/programicon.h"

namespace {

// The desktop entry installed for the program, read from the source tree.
QString desktopentry() {
  QFile file(QStringLiteral(COMPCALC_DESKTOP_DIR "/%1.desktop").arg(QLatin1String(desktopid)));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

QString entryvalue(const QString& entry, const char* key) {
  const QRegularExpression line(QStringLiteral("(?:^|\\n)%1=([^\\n]*)").arg(QLatin1String(key)));
  return line.match(entry).captured(1);
}

TEST(desktopidentity, isthelaunchersnameandwindowclass) {
  const QString entry = desktopentry();
  ASSERT_FALSE(entry.isEmpty()) << "no desktop entry named for the id " << desktopid;
  takedesktopidentity();
  // Qt's class of WM_CLASS on X11 is the application name.
  EXPECT_EQ(QCoreApplication::applicationName(), entryvalue(entry, "StartupWMClass"));
  EXPECT_EQ(QGuiApplication::desktopFileName(), QLatin1String(desktopid));
  EXPECT_EQ(entryvalue(entry, "Icon"), QLatin1String(desktopid));
}

TEST(desktopidentity, windowsshowtheprogramsicon) {
  takedesktopidentity();
  const QIcon shown = QGuiApplication::windowIcon();
  const QIcon drawn = programicon();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.availableSizes(), drawn.availableSizes());
  for (const QSize& size : drawn.availableSizes()) {
    EXPECT_EQ(shown.pixmap(size).toImage(), drawn.pixmap(size).toImage()) << size.width();
  }
}

}  // namespace
