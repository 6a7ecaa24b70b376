// Runs a Qt test executable: an offscreen QApplication (no display needed), the Qt
// backend installed, and a guard that closes a modal box nobody answers.
#include <gtest/gtest.h>

#include <QApplication>

#include "user32/qt/qtbackend.h"
#include "tests/qt/modalboxes.h"

namespace {

QtMessageHandler qtdefaulthandler = nullptr;

// The offscreen platform says, for every window, which window-manager calls it lacks.
void quietoffscreennotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  if (qtdefaulthandler != nullptr) qtdefaulthandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  qtdefaulthandler = qInstallMessageHandler(quietoffscreennotes);
  QApplication application(argc, argv);
  useqtbackend();
  armstuckmodalguard();
  return RUN_ALL_TESTS();
}
