// Answering the program's modal boxes in tests: a box opens inside the call that shows it,
// so the answer is armed before the key or click that opens it.
#pragma once
#include <QMessageBox>
#include <QString>
#include <functional>

// What a test saw of a box.
struct seenbox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
};

// Arms an answer for the next modal box: when it appears (within two seconds) it is
// recorded into *seen, handed to inspect if given, and answered with OK. A box that never
// appears leaves *seen untouched and fails the test.
void answernextbox(seenbox* seen, std::function<void(QMessageBox*)> inspect = {});

// Closes any modal box left open for more than five seconds, failing the running test, so
// a box nobody answers cannot hang the suite.
void armstuckmodalguard();
