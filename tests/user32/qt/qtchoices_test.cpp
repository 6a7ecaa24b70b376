// The Qt window's boxes with a choice, its common file dialogs, and Ctrl with a letter
// reaching the program's loop as the key messages its accelerators translate.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "form/ids.h"
#include "tests/user32/recorder.h"
#include "tests/user32/qt/modalboxes.h"
#include "tests/user32/qt/qtform.h"
#include "user32/accelerators.h"
#include "user32/filedialog.h"
#include "user32/kernel32/filenames.h"

namespace {

// ---- Yes, No and Cancel ---------------------------------------------------------------------

struct choicecase {
  std::string name;
  QMessageBox::StandardButton pressed;
  // The Win32 code that MessageBoxA must return when the Qt button in pressed is the one chosen.
  int answer;
};
// GoogleTest finds this by the argument's type and prints the case's name in failures instead of
// its raw bytes.
void PrintTo(const choicecase& c, std::ostream* out) {
  *out << c.name;
}

const choicecase choicecases[] = {
    {"yes", QMessageBox::Yes, IDYES},
    {"no", QMessageBox::No, IDNO},
    {"cancel", QMessageBox::Cancel, IDCANCEL},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one qtform already has.
class qtchoicebox : public qtform, public testing::WithParamInterface<choicecase> {};

TEST_P(qtchoicebox, ShowsYesNoAndCancelAndReturnsTheOnePressed) {
  seenbox seen;
  QString preset;  // the default button, which Enter presses
  // Set up before MessageBoxA, which does not return until the box is answered. The default button
  // is read while the box is still up.
  answernextbox(
      &seen,
      [&](QMessageBox* box) {
        if (box->defaultButton() != nullptr) preset = box->defaultButton()->text();
      },
      GetParam().pressed);
  EXPECT_EQ(MessageBoxA(dialog, "Save changes to evo.ccbuild?", programtitle,
                        MB_YESNOCANCEL | MB_ICONWARNING),
            GetParam().answer);
  EXPECT_EQ(seen.caption, QStringLiteral(programtitle));
  EXPECT_EQ(seen.text, QStringLiteral("Save changes to evo.ccbuild?"));
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.buttons, 3);
  // Qt may mark a mnemonic in the text, so "&Yes" is compared as "Yes". The call passes no
  // MB_DEFBUTTON flag, and Win32 then makes the first button the default.
  EXPECT_EQ(preset.remove(QLatin1Char('&')), QStringLiteral("Yes"));
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(buttons, qtchoicebox, testing::ValuesIn(choicecases),
                         [](const auto& info) { return info.param.name; });

TEST_F(qtform, EscapeInAYesNoCancelBoxIsCancel) {
  seenbox seen;
  answernextbox(
      &seen, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, QMessageBox::Cancel);
  EXPECT_EQ(MessageBoxA(dialog, "?", programtitle, MB_YESNOCANCEL), IDCANCEL);
}

// ---- The common file dialogs ----------------------------------------------------------------

class qtfiledialog : public qtform {
 protected:
  // Each call wipes the buffer, so the dialog starts with no file name. A result from an earlier
  // request must be read before the next one is made.
  OPENFILENAMEW request() {
    buffer.assign(512, L'\0');
    OPENFILENAMEW r = {};
    r.lStructSize = sizeof r;
    r.hwndOwner = dialog;
    // Pairs of shown name and pattern, each ended by a null. The literal's own terminator supplies
    // the second null that ends the list.
    r.lpstrFilter = L"Builds (*.ccbuild)\0*.ccbuild\0All files (*.*)\0*.*\0";
    // Points into the fixture's member, not a local, so the chosen name can still be read after
    // request has returned.
    r.lpstrFile = &buffer[0];
    r.nMaxFile = 512;
    return r;
  }
  std::wstring buffer;
};

TEST_F(qtfiledialog, TheSaveDialogShowsTheFiltersAndAddsTheExtension) {
  seenfiledialog seen;
  QString folder = QDir::tempPath();
  // The name is given without an extension, so the .ccbuild expected below can come only from
  // lpstrDefExt.
  answernextfiledialog(&seen, folder + QStringLiteral("/qtfiledialog-evo"));
  OPENFILENAMEW r = request();
  r.lpstrDefExt = L"ccbuild";
  r.Flags = OFN_OVERWRITEPROMPT;
  ASSERT_TRUE(GetSaveFileNameW(&r));
  EXPECT_TRUE(seen.save);
  EXPECT_EQ(seen.title, QStringLiteral("Save As"));
  EXPECT_EQ(seen.filters,
            QStringList({QStringLiteral("Builds (*.ccbuild)"), QStringLiteral("All files (*.*)")}));
  EXPECT_TRUE(seen.confirmsoverwrite);
  EXPECT_EQ(filenamebytes(r.lpstrFile),
            QFile::encodeName(folder + QStringLiteral("/qtfiledialog-evo.ccbuild")).toStdString());
}

TEST_F(qtfiledialog, TheOpenDialogCancelledGivesNothing) {
  seenfiledialog seen;
  answernextfiledialog(&seen, QString());
  OPENFILENAMEW r = request();
  EXPECT_FALSE(GetOpenFileNameW(&r));
  EXPECT_FALSE(seen.save);
  EXPECT_EQ(seen.title, QStringLiteral("Open"));
  // GetOpenFileNameW returns FALSE for a cancel and for a failure alike. An extended error of zero
  // is what marks the cancel.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_EQ(r.lpstrFile[0], L'\0');
}

// ---- Ctrl with a letter -------------------------------------------------------------------

class qtchord : public qtform {
 protected:
  // Reads the queue as WinMain's loop does: accelerators first, then the dialog manager.
  void loop() {
    HACCEL table = LoadAcceleratorsA(testinstance(), MAKEINTRESOURCEA(idaccelerators));
    // A failed assertion here leaves only loop, not the test that called it.
    ASSERT_NE(table, nullptr);
    MSG message;
    // PeekMessageA returns FALSE on an empty queue, so the test goes on where GetMessageA would
    // block.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      // A message turned into a command stops here. Passed on, the same key would also reach the
      // dialog manager and the field.
      if (TranslateAcceleratorA(dialog, table, &message)) continue;
      if (IsDialogMessageA(dialog, &message)) continue;
      DispatchMessageA(&message);
    }
  }
  void chord(int id, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    focus(id);
    QTest::keyClick(control(id), key, modifiers);
    loop();
  }
};

TEST_F(qtchord, ControlOAndControlSInAFieldReachTheAcceleratorsAsKeys) {
  chord(idintakeclose, Qt::Key_O, Qt::ControlModifier);
  // Win32 marks a WM_COMMAND from an accelerator with notification code 1 and no control handle,
  // which sets it apart from a control's own notification.
  EXPECT_EQ(deliveredcommands(),
            std::vector<deliveredmessage>{commandfrom(idopenbuild, 1, nullptr)});
  chord(idbore3498, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(deliveredcommands(),
            std::vector<deliveredmessage>{commandfrom(idsavebuild, 1, nullptr)});
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0) << "Ctrl is up again";
}

TEST_F(qtchord, AChordTheTableLacksSendsNothing) {
  // Accelerators match the modifiers exactly, so Ctrl+Shift+O is not Ctrl+O.
  chord(idintakeclose, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(deliveredcommands().empty());
  chord(idintakeclose, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(deliveredcommands().empty());
}

TEST_F(qtchord, ControlCInAnEditStillCopies) {
  focus(idintakeclose);
  QTest::keyClicks(control(idintakeclose), "34");
  loop();
  // Typing 34 has already sent change notifications. Dropping them lets the last check speak for
  // Ctrl+C alone.
  delivered.clear();
  // Emptied so that text left from before cannot pass for the copy.
  QGuiApplication::clipboard()->clear();
  auto* edit = static_cast<QLineEdit*>(control(idintakeclose));
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  loop();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("34"));
  EXPECT_TRUE(deliveredcommands().empty());
}

}  // namespace
