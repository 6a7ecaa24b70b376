// Builds in the Qt window: the File menu, Ctrl+S and Ctrl+O through the program's
// accelerators, the system's file dialog, the caption, and the question before a changed
// build is left, all as an operator meets them.
#include <gtest/gtest.h>

#include <QDir>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>
#include <string>

#include "form/ids.h"
#include "tests/user32/qt/modalboxes.h"
#include "tests/user32/qt/qtform.h"
#include "tests/user32/qt/qtprogram.h"
#include "user32/kernel32/commandline.h"
#include "user32/resourcescript/dialogtemplate.h"

namespace {

// Binary mode hands back the bytes as written, so a check on "\n" sees the file's real line ends.
// A file that cannot be opened gives an empty string, which the searches below then report as a
// failure.
std::string contents(const QString& path) {
  std::ifstream in(QFile::encodeName(path).toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The name is read as UTF-8, so a caption outside ASCII can be passed as bytes.
QString titled(const char* name) {
  return QString::fromUtf8(name) + QStringLiteral(" - ") + QStringLiteral(programtitle);
}

// The window's first menu is the script's File menu, item for item.
TEST(qtbuilds, TheFileMenuOpensSavesAndExits) {
  const dialogtemplate* form = finddialogtemplate(iddialog);
  ASSERT_NE(form, nullptr);
  ASSERT_FALSE(form->menu.empty());
  QStringList script;
  for (const menuitemtemplate& item : form->menu[0].items)
    script << (item.separator ? QStringLiteral("-") : QString::fromStdString(item.caption));
  QStringList items;
  runprogram({[&](formdialog* window, HWND) {
    // The step only collects. With no menus, items stays empty and the comparison after runprogram
    // fails, while the step still gets as far as pressescape.
    const QList<QAction*> menus = window->findChild<QMenuBar*>()->actions();
    if (!menus.isEmpty()) {
      EXPECT_EQ(menus[0]->text(), QString::fromStdString(form->menu[0].caption));
      for (QAction* action : menus[0]->menu()->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    pressescape(window);
  }});
  EXPECT_EQ(items, script);
}

TEST(qtbuilds, ControlSSavesControlOOpensAndLeavingAChangedBuildAsks) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString file = folder.filePath(QStringLiteral("evo.ccbuild"));
  // These outlive runprogram because the steps fill them through pointers and the checks come
  // after it.
  seenfiledialog saving, opening;
  seenbox question, second;
  runprogram({
      [&](formdialog*, HWND dialog) {
        for (int id : {idbore3875, idstroke4250}) click(dialog, id);
      },
      [&](formdialog*, HWND dialog) {
        typeinto(dialog, idintakeclose, "30");
        // The answer is prepared before the key is pressed, since the dialog is modal and would
        // otherwise wait for one.
        answernextfiledialog(&saving, file);
        // In the field: no build open, so Save As.
        QTest::keyClick(widget(dialog, idintakeclose), Qt::Key_S, Qt::ControlModifier);
      },
      [&](formdialog* window, HWND dialog) {
        EXPECT_EQ(window->windowTitle(), titled("evo.ccbuild"));
        typeinto(dialog, idintakeclose, "5");  // 305: a change since the save
        // Both answers are prepared in the order they are met: the question about the change, then
        // the file dialog. No drops 305, so the file still holds 30.
        answernextbox(&question, {}, QMessageBox::No);
        answernextfiledialog(&opening, file);
        QTest::keyClick(widget(dialog, idintakeclose), Qt::Key_O, Qt::ControlModifier);
      },
      [&](formdialog* window, HWND dialog) {
        EXPECT_EQ(textof(dialog, idintakeclose), QStringLiteral("30")) << "the saved build again";
        EXPECT_TRUE(checked(dialog, idbore3875));
        EXPECT_EQ(window->windowTitle(), titled("evo.ccbuild"));
        // The build just opened has no changes, so this click is what makes leaving it ask again.
        click(dialog, idchamber85);
      },
      [&](formdialog* window, HWND) {
        answernextbox(&second, {}, QMessageBox::Cancel);
        pressescape(window);
      },
      [&](formdialog* window, HWND) {
        EXPECT_TRUE(window->isVisible()) << "Cancel stays";
        // Yes saves under the name already open, so no file dialog is answered here. This save is
        // the one that puts the chamber line into the file.
        answernextbox(&second, {}, QMessageBox::Yes);
        window->close();
      },
  });
  EXPECT_TRUE(saving.save);
  EXPECT_FALSE(opening.save);
  EXPECT_EQ(question.caption, QStringLiteral(programtitle));
  EXPECT_EQ(question.text, QStringLiteral("Save changes to evo.ccbuild?"));
  EXPECT_EQ(question.icon, QMessageBox::Warning);
  EXPECT_EQ(question.buttons, 3);
  std::string saved = contents(file);
  // The newlines and quotes pin down a whole line, so 305 could not pass for 30.
  EXPECT_NE(saved.find("\ncam.intakeclose = \"30\"\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\nchamber = 85cc\n"), std::string::npos) << saved;
}

// Its name in the caption in its own characters, outside Latin-1 too.
TEST(qtbuilds, TheBuildOnTheCommandLineIsOpenInTheWindow) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("\u5f15\u64ce start.ccbuild"));
  {
    // The block closes the stream, so the text is in the file before the program opens it.
    std::ofstream out(QFile::encodeName(file).toStdString(), std::ios::binary);
    out << "Engine Compression Calculator build, format 1\nbore = other\nbore.other = \"3.9\"\n";
  }
  // The string is kept in a variable because argv holds a pointer into it.
  const std::string bytes = QFile::encodeName(file).toStdString();
  const char* argv[] = {"compcalc", bytes.c_str()};
  setcommandline(2, argv);
  runprogram({[&](formdialog* window, HWND dialog) {
    EXPECT_EQ(window->windowTitle(), titled("\xe5\xbc\x95\xe6\x93\x8e start.ccbuild"));
    EXPECT_TRUE(checked(dialog, idboreother));
    EXPECT_TRUE(widget(dialog, idborefield)->isEnabled());
    EXPECT_EQ(textof(dialog, idborefield), QStringLiteral("3.9"));
    pressescape(window);
  }});
  // Back to the bare program name, so that a test run later in this process does not start with
  // this build.
  const char* none[] = {"compcalc"};
  setcommandline(1, none);
}

}  // namespace
