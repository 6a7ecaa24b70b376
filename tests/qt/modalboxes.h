// Answering the program's modal boxes in tests: a box opens inside the call that shows it,
// so the answer is armed before the key or click that opens it.
#pragma once
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

// What a test saw of a box.
struct seenbox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
};

// Arms an answer for the next modal box: when it appears (within two seconds) it is
// recorded into *seen, handed to inspect if given, and answered with the button press (OK
// unless said). A box that never appears leaves *seen untouched and fails the test.
void answernextbox(seenbox* seen, std::function<void(QMessageBox*)> inspect = {},
                   QMessageBox::StandardButton press = QMessageBox::Ok);

// What a test saw of a file dialog.
struct seenfiledialog {
  QString title;
  bool save = false;
  QStringList filters;
  QString defaultsuffix;
  bool confirmsoverwrite = false;
};

// Arms an answer for the next file dialog: when it appears it is recorded into *seen and
// given the path (accepted), or cancelled for an empty path.
void answernextfiledialog(seenfiledialog* seen, const QString& path);

// Closes any modal box left open for more than five seconds, failing the running test, so
// a box nobody answers cannot hang the suite.
void armstuckmodalguard();
