// formsession-qt: the windows the program opens on the Qt window, caught as they show. A
// message box is printed and answered with a click on its button, the one the session
// names for a box with a choice; a file dialog is printed and answered by typing the
// session's name into it, or cancelled; a Tools dialog prints [dialog CAPTION] and, once it
// goes, [closed CAPTION]. Answers are read from the session inside the box's own loop, as
// every runner reads them.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "formsession/qtsession.h"
#include "user32/qt/formdialog.h"
#include "user32/qt/windowbinding.h"

namespace {

struct boxbutton {
  int id;
  QMessageBox::StandardButton qt;
};
// In the order Win32 lays them out in a box.
const boxbutton boxbuttons[] = {
    {IDOK, QMessageBox::Ok},         {3, QMessageBox::Abort},   {4, QMessageBox::Retry},
    {5, QMessageBox::Ignore},        {IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No},
    {IDCANCEL, QMessageBox::Cancel},
};

void clicklater(QAbstractButton* button) {
  QPointer<QAbstractButton> later(button);
  QTimer::singleShot(0, button, [later] {
    if (later) QTest::mouseClick(later, Qt::LeftButton);
  });
}

bool insidefiledialog(const QWidget* widget) {
  for (const QObject* up = widget->parent(); up != nullptr; up = up->parent())
    if (qobject_cast<const QFileDialog*>(up) != nullptr) return true;
  return false;
}

void answerbox(QMessageBox* box) {
  // The file dialog's own question (replace the file?): the session's file meant it.
  if (insidefiledialog(box)) {
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    if (yes == nullptr) yes = qobject_cast<QAbstractButton*>(box->defaultButton());
    clicklater(yes);
    return;
  }
  printmessagebox(stdout, box->windowTitle().toUtf8().constData(),
                  box->text().toUtf8().constData());
  std::vector<int> ids;
  for (const boxbutton& b : boxbuttons)
    if (box->button(b.qt) != nullptr) ids.push_back(b.id);
  const int count = static_cast<int>(ids.size());
  int answer = count > 1 ? answermessagebox(stdin, stdout, ids.data(), count)
                         : (count == 0 ? 0 : ids.front());
  for (const boxbutton& b : boxbuttons)
    if (b.id == answer) return clicklater(box->button(b.qt));
  // The session ended with the box open: it is left as Escape leaves it.
  QPointer<QMessageBox> later(box);
  QTimer::singleShot(0, box, [later] {
    if (later) later->reject();
  });
}

void answerfiledialog(QFileDialog* dialog) {
  std::string path;
  const bool save = dialog->acceptMode() == QFileDialog::AcceptSave;
  const bool chosen = answerfiledialog(stdin, stdout, save, &path);
  QPointer<QFileDialog> later(dialog);
  QTimer::singleShot(0, dialog, [later, chosen, path] {
    if (!later) return;
    if (!chosen) {
      later->reject();
      return;
    }
    // The name written into the dialog's name field, found from the working folder as the
    // dialog finds it, and its Open or Save button pressed, as the Win32 runner answers the
    // real dialog.
    auto* name = later->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = later->findChild<QDialogButtonBox*>();
    QPushButton* accept = nullptr;
    if (buttons != nullptr)
      accept =
          buttons->button(later->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                         : QDialogButtonBox::Open);
    if (name == nullptr || accept == nullptr) {
      later->reject();  // a dialog with nowhere to put a name cannot be answered
      return;
    }
    // selectFile writes the name into the field and drops the file the dialog proposed
    // from its selection, as a name the operator types does; but once the field has the
    // focus (the dialog became active first) it only opens the file's folder, and the
    // name is written into the field as typing it would.
    const QString file = QDir::current().absoluteFilePath(QFile::decodeName(path.c_str()));
    later->selectFile(file);
    if (name->hasFocus()) name->setText(QFileInfo(file).fileName());
    QTest::mouseClick(accept, Qt::LeftButton);
    // A folder is no file: the dialog opened it and stays, and is cancelled, as the Win32
    // runner cancels the system's dialog that did not take the name.
    if (later && later->isVisible()) {
      std::fputs("formsession: the file dialog did not take the name; cancelled\n", stderr);
      later->reject();
    }
  });
}

// The Tools dialogs open and shown, by their windows: a window's record is unbound before
// it hides for good, so the record is kept here.
std::map<QWidget*, HWND>& opendialogs() {
  static std::map<QWidget*, HWND> opened;
  return opened;
}

class sessionwindows : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !widget->isWindow()) return false;
    if (event->type() == QEvent::Show && !widget->property("sessionseen").toBool()) {
      widget->setProperty("sessionseen", true);
      if (auto* box = qobject_cast<QMessageBox*>(widget)) {
        answerbox(box);
      } else if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
        answerfiledialog(dialog);
      } else if (HWND record = boundrecord(widget); record != nullptr && record->isdialog &&
                                                    sessiondialog() != nullptr &&
                                                    record != sessiondialog()) {
        opendialogs()[widget] = record;
        sessiondialogopened(stdout, record, nullptr);
      }
    } else if (event->type() == QEvent::Hide) {
      auto found = opendialogs().find(widget);
      if (found != opendialogs().end() && boundrecord(widget) == nullptr) {
        HWND record = found->second;
        opendialogs().erase(found);
        sessiondialogclosing(stdout, record);
      }
    }
    return false;
  }
};

}  // namespace

void watchsessionwindows() {
  static sessionwindows watcher;
  QCoreApplication::instance()->installEventFilter(&watcher);
}
