// Message boxes on the Qt backend: caption, text, one OK button, the icon of the type, and
// Ctrl+C copying the box as a Windows box does.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <ostream>
#include <string>

#include "tests/user32/qt/modalboxes.h"
#include "tests/user32/qt/qtform.h"

namespace {

// Opens message boxes through MessageBoxA and checks what the user would see, what Ctrl+C copies,
// who owns the box and where the focus goes afterwards. MessageBoxA returns only when its box is
// closed, so each test first arms answernextbox, which fills a seenbox, and can run a callback on
// the box while it is still open. The checks on the seenbox follow once the call has returned.
struct boxcase {
  std::string name;
  UINT type;
  const char* caption;
  const char* text;
  QMessageBox::Icon icon;
};
void PrintTo(const boxcase& c, std::ostream* out) { *out << c.name; }

const boxcase boxcases[] = {
    {"results", MB_OK, "Calculation Results",
     "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
     "Twin   Cylinder Displacement = 100.24ci (1642.68cc)",
     QMessageBox::NoIcon},
    {"error", MB_ICONERROR, "Error", "You must specify a bore size", QMessageBox::Critical},
    {"about", MB_ICONINFORMATION, "About ...", "Engine Compression Calculator V1.1",
     QMessageBox::Information},
    // Text that looks like markup is shown as it is.
    {"plaintext", MB_OK, "Error", "<b>1\" down</b> & more", QMessageBox::NoIcon},
};

class qtmessagebox : public qtform, public ::testing::WithParamInterface<boxcase> {};

TEST_P(qtmessagebox, ShowsCaptionTextOneOkButtonAndTheIcon) {
  const boxcase& c = GetParam();
  seenbox seen;
  bool modal = false;
  // Modality can only be read while the box is open, so the callback saves it for the check after
  // the call.
  answernextbox(&seen, [&](QMessageBox* box) { modal = box->isModal(); });
  EXPECT_EQ(MessageBoxA(dialog, c.text, c.caption, c.type), IDOK);
  EXPECT_EQ(seen.caption, QString::fromLatin1(c.caption));
  EXPECT_EQ(seen.text, QString::fromLatin1(c.text));
  EXPECT_EQ(seen.icon, c.icon);
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_TRUE(modal);
}

INSTANTIATE_TEST_SUITE_P(form, qtmessagebox, ::testing::ValuesIn(boxcases),
                         [](const auto& info) { return info.param.name; });

TEST_F(qtform, ControlCCopiesTheBoxCaptionTextAndButton) {
  // Emptied first, so that text left from earlier cannot make the comparison pass.
  QGuiApplication::clipboard()->clear();
  seenbox seen;
  answernextbox(&seen, [](QMessageBox* box) {
    // The key goes to the box itself while it is open.
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
  });
  MessageBoxA(dialog, "Static Compression Ratio = 10.05:1\nCranking Compression = 207.2psi",
              "Calculation Results", MB_OK);
  // The comparison is exact, down to the three spaces after OK and the newline after the last
  // rule.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("---------------------------\n"
                           "Calculation Results\n"
                           "---------------------------\n"
                           "Static Compression Ratio = 10.05:1\n"
                           "Cranking Compression = 207.2psi\n"
                           "---------------------------\n"
                           "OK   \n"
                           "---------------------------\n"));
}

TEST_F(qtform, ABoxAtStartUpHasNoOwner) {
  seenbox seen;
  // Starts as a real window, so the null check below fails if the callback never runs.
  QWidget* parent = window();
  answernextbox(&seen, [&](QMessageBox* box) { parent = box->parentWidget(); });
  MessageBoxA(nullptr, "Window creation failed", "ERROR", MB_ICONERROR);
  EXPECT_EQ(parent, nullptr);
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
}

TEST_F(qtform, TheDialogHasTheFocusBackAfterABox) {
  focus(800);
  seenbox seen;
  answernextbox(&seen);
  MessageBoxA(dialog, "x", "Error", MB_ICONERROR);
  // The window system hands activation back in its own time, so the test waits for it before
  // asking for the focus.
  EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
  EXPECT_EQ(focusedid(), 800);
}

}  // namespace
