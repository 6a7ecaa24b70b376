// Runs a Qt test executable: an offscreen QApplication (no display needed), the Qt
// backend installed, a guard that closes a modal box nobody answers, and a check after each
// test that every answer it armed for a box was taken.
#include <gtest/gtest.h>

#include <QApplication>

#include "user32/qt/qtbackend.h"
#include "tests/user32/qt/modalboxes.h"

namespace {

QtMessageHandler qtdefaulthandler = nullptr;

// The offscreen platform says, for every window, which window-manager calls it lacks.
void quietoffscreennotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  if (qtdefaulthandler != nullptr) qtdefaulthandler(type, context, text);
}

// An answer armed for a box the test never opened fails that test, and is not left for the
// next one.
class armedanswerscheck : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override { expectarmedanswerstaken(); }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  qtdefaulthandler = qInstallMessageHandler(quietoffscreennotes);
  QApplication application(argc, argv);
  useqtbackend();
  armstuckmodalguard();
  ::testing::UnitTest::GetInstance()->listeners().Append(new armedanswerscheck);
  return RUN_ALL_TESTS();
}
