// Finds the active modal box from the event loop that runs it, and answers it.
#include "tests/qt/modalboxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <memory>

namespace {

constexpr int pollmilliseconds = 10;
constexpr int appearlimit = 200;  // polls: two seconds

// Gives nullptr both when nothing modal is active and when the active widget is another kind, such
// as a file dialog, so the poll waits past those too.
QMessageBox* activebox() {
  return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Looks once per timer event and re-arms itself instead of looping, because the timers are
// delivered by the very event loop the box runs in. A count of 0 makes the current look the last
// one.
void pollforbox(seenbox* seen, std::function<void(QMessageBox*)> inspect,
                QMessageBox::StandardButton press, int pollsleft) {
  QMessageBox* box = activebox();
  if (box == nullptr || !box->isVisible()) {
    if (pollsleft == 0) {
      ADD_FAILURE() << "no message box appeared";
      return;
    }
    QTimer::singleShot(pollmilliseconds,
                       [=] { pollforbox(seen, inspect, press, pollsleft - 1); });
    return;
  }
  // Everything is recorded before the press, since the press ends the box's loop and its owner may
  // then destroy it.
  seen->caption = box->windowTitle();
  seen->text = box->text();
  seen->icon = box->icon();
  seen->buttons = static_cast<int>(box->buttons().size());
  if (inspect) inspect(box);
  if (QAbstractButton* button = box->button(press)) {
    button->click();
  } else {
    ADD_FAILURE() << "the box has no such button";
    box->reject();
  }
}

void pollforfiledialog(seenfiledialog* seen, const QString& path, int pollsleft) {
  auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
  if (dialog == nullptr || !dialog->isVisible()) {
    if (pollsleft == 0) {
      ADD_FAILURE() << "no file dialog appeared";
      return;
    }
    QTimer::singleShot(pollmilliseconds, [=] { pollforfiledialog(seen, path, pollsleft - 1); });
    return;
  }
  seen->title = dialog->windowTitle();
  seen->save = dialog->acceptMode() == QFileDialog::AcceptSave;
  seen->filters = dialog->nameFilters();
  seen->defaultsuffix = dialog->defaultSuffix();
  seen->confirmsoverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) {
    dialog->reject();
    return;
  }
  dialog->selectFile(path);
  // QFileDialog declares accept protected, so the call goes through QDialog, where it is public;
  // being virtual, it still reaches the override.
  static_cast<QDialog*>(dialog)->accept();  // the file dialog's own, which takes the name
}

}  // namespace

void answernextbox(seenbox* seen, std::function<void(QMessageBox*)> inspect,
                   QMessageBox::StandardButton press) {
  // The zero timer fires once an event loop runs, so the caller can return and open the box first.
  // The object behind seen must outlive the polling.
  QTimer::singleShot(0, [=] { pollforbox(seen, inspect, press, appearlimit); });
}

void answernextfiledialog(seenfiledialog* seen, const QString& path) {
  QTimer::singleShot(0, [=] { pollforfiledialog(seen, path, appearlimit); });
}

void armstuckmodalguard() {
  auto* guard = new QTimer(QApplication::instance());
  auto openfor = std::make_shared<int>(0);
  QObject::connect(guard, &QTimer::timeout, [openfor] {
    QWidget* modal = QApplication::activeModalWidget();
    *openfor = modal == nullptr ? 0 : *openfor + 1;
    // Acts on the fifth one-second tick in a row that finds a modal widget; one tick without any
    // starts the count over.
    if (*openfor < 5) return;
    ADD_FAILURE() << "a modal box stayed open: " << modal->windowTitle().toStdString();
    *openfor = 0;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(0);
  });
  guard->start(1000);
}
