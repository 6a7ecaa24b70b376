// Answering the program's modal boxes in tests: a box opens inside the call that shows it,
// so the answer is armed before the key or click that opens it, and taken by the next box
// of its kind that is open and shown, however long it takes to come.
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

// Arms an answer for the next modal box: when it appears it is recorded into *seen, handed
// to inspect if given, and answered with the button press (OK unless said). Answers armed
// for several boxes are taken in turn.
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

// Fails the running test for each armed answer no box or dialog has taken, and disarms
// them: called where every box the operator's actions could open has come and gone (the
// program waiting for input again, the end of a test), so a box that never appears fails
// there, and an answer never waits into the next test.
void expectarmedanswerstaken();

// Closes any modal box that stays open for more than five seconds with no answer armed
// for it, failing the running test, so a box nobody answers cannot hang the suite.
void armstuckmodalguard();
