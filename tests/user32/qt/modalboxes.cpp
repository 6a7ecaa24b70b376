// Finds the active modal box from the event loop that runs it, and answers it.
#include "tests/user32/qt/modalboxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <deque>
#include <memory>

namespace {

constexpr int pollmilliseconds = 10;

struct boxanswer {
  seenbox* seen;
  std::function<void(QMessageBox*)> inspect;
  QMessageBox::StandardButton press;
};

struct fileanswer {
  seenfiledialog* seen;
  QString path;
};

std::deque<boxanswer>& armedboxes() {
  static std::deque<boxanswer> armed;
  return armed;
}

std::deque<fileanswer>& armedfiledialogs() {
  static std::deque<fileanswer> armed;
  return armed;
}

// The box or dialog an armed answer waits for, once it is the visible active modal widget.
QMessageBox* openbox() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  return box != nullptr && box->isVisible() ? box : nullptr;
}

QFileDialog* openfiledialog() {
  auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
  return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

void answer(QMessageBox* box, const boxanswer& armed) {
  armed.seen->caption = box->windowTitle();
  armed.seen->text = box->text();
  armed.seen->icon = box->icon();
  armed.seen->buttons = static_cast<int>(box->buttons().size());
  if (armed.inspect) armed.inspect(box);
  if (QAbstractButton* button = box->button(armed.press)) {
    button->click();
  } else {
    ADD_FAILURE() << "the box has no such button";
    box->reject();
  }
}

// Whether the dialog holds the file as its choice (with the default extension it may add).
bool holds(QFileDialog* dialog, const QString& path) {
  const QStringList held = dialog->selectedFiles();
  return held.size() == 1 && held.front().startsWith(QFileInfo(path).absoluteFilePath());
}

// selectFile opens the file's folder and writes its name into the name field, but leaves
// the field as it is once the field has the focus, which it takes when the dialog becomes
// active: then the name is written into the field as typing it would. The dialog is
// accepted only once it holds the file (false until then), since its own accept opens the
// folder instead when the name field is empty.
bool answer(QFileDialog* dialog, const fileanswer& armed) {
  armed.seen->title = dialog->windowTitle();
  armed.seen->save = dialog->acceptMode() == QFileDialog::AcceptSave;
  armed.seen->filters = dialog->nameFilters();
  armed.seen->defaultsuffix = dialog->defaultSuffix();
  armed.seen->confirmsoverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
  if (armed.path.isEmpty()) {
    dialog->reject();
    return true;
  }
  dialog->selectFile(armed.path);
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!holds(dialog, armed.path) && name != nullptr) name->setText(QFileInfo(armed.path).fileName());
  if (!holds(dialog, armed.path)) return false;
  static_cast<QDialog*>(dialog)->accept();  // the file dialog's own, which takes the name
  return true;
}

// Runs in whatever event loop is running, the modal box's own included, while an answer
// is armed. An answer is taken off its list before it is given, so a box its inspection
// opens meets the next one.
QTimer& poller();

void answerwhatisopen() {
  if (QMessageBox* box = openbox(); box != nullptr && !armedboxes().empty()) {
    const boxanswer armed = armedboxes().front();
    armedboxes().pop_front();
    answer(box, armed);
  } else if (QFileDialog* dialog = openfiledialog();
             dialog != nullptr && !armedfiledialogs().empty()) {
    const fileanswer armed = armedfiledialogs().front();
    armedfiledialogs().pop_front();
    if (!answer(dialog, armed)) armedfiledialogs().push_front(armed);
  }
  if (armedboxes().empty() && armedfiledialogs().empty()) poller().stop();
}

QTimer& poller() {
  static QTimer* timer = [] {
    auto* made = new QTimer(QApplication::instance());
    made->setInterval(pollmilliseconds);
    QObject::connect(made, &QTimer::timeout, answerwhatisopen);
    return made;
  }();
  return *timer;
}

// Whether the modal widget is one an armed answer will take when the poll comes round.
bool answerawaits(QWidget* modal) {
  if (qobject_cast<QMessageBox*>(modal) != nullptr) return !armedboxes().empty();
  if (qobject_cast<QFileDialog*>(modal) != nullptr) return !armedfiledialogs().empty();
  return false;
}

}  // namespace

void answernextbox(seenbox* seen, std::function<void(QMessageBox*)> inspect,
                   QMessageBox::StandardButton press) {
  armedboxes().push_back({seen, std::move(inspect), press});
  poller().start();
}

void answernextfiledialog(seenfiledialog* seen, const QString& path) {
  armedfiledialogs().push_back({seen, path});
  poller().start();
}

void expectarmedanswerstaken() {
  for (size_t left = armedboxes().size(); left > 0; --left)
    ADD_FAILURE() << "no message box appeared";
  for (size_t left = armedfiledialogs().size(); left > 0; --left)
    ADD_FAILURE() << "no file dialog appeared";
  armedboxes().clear();
  armedfiledialogs().clear();
  poller().stop();
}

void armstuckmodalguard() {
  auto* guard = new QTimer(QApplication::instance());
  auto openfor = std::make_shared<int>(0);
  QObject::connect(guard, &QTimer::timeout, [openfor] {
    QWidget* modal = QApplication::activeModalWidget();
    *openfor = modal == nullptr || answerawaits(modal) ? 0 : *openfor + 1;
    if (*openfor < 5) return;
    ADD_FAILURE() << "a modal box stayed open: " << modal->windowTitle().toStdString();
    *openfor = 0;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(0);
  });
  guard->start(1000);
}
