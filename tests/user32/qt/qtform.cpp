// The recorded form on the Qt backend.
#include "tests/user32/qt/qtform.h"

#include <QApplication>
#include <QTest>

#include "form/ids.h"
#include "user32/qt/qtbackend.h"
#include "user32/qt/windowbinding.h"
#include "tests/user32/recorder.h"

namespace {
// Creates the dialog for each test, sends it input and runs its message queue by hand. SetUp
// empties the record last, so a test starts with only what its own actions cause; focus() clears
// it likewise, while presskey() keeps what it delivered. moduletoken only lends its address as a
// non-null instance handle.
char moduletoken;
}

HINSTANCE testinstance() { return reinterpret_cast<HINSTANCE>(&moduletoken); }

QWidget* widgetof(HWND dialog, int id) { return viewof(GetDlgItem(dialog, id)); }

int focusedid() {
  HWND focused = boundrecord(QApplication::focusWidget());
  return focused == nullptr ? 0 : focused->id;
}

void pumpqt() {
  QCoreApplication::processEvents();
  // Outside an event loop processEvents() leaves deleteLater() deletions pending, so they are sent
  // explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void deliverposted(HWND dialog) {
  // Far more than any test's actions post: a queue that refills itself fails, not hangs.
  constexpr int limit = 1000;
  MSG message;
  for (int read = 0; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE); ++read) {
    if (message.message == WM_QUIT) return;
    // Reached on the 1001st message, after 1000 were handled.
    if (read == limit) {
      ADD_FAILURE() << "the message queue never runs dry";
      return;
    }
    // An earlier message may have destroyed the dialog. A message IsDialogMessageA took is already
    // handled and must not be dispatched again.
    if (IsWindow(dialog) && IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void qtform::SetUp() {
  useqtbackend();
  delivered.clear();
  dialog = CreateDialogParamA(testinstance(), MAKEINTRESOURCEA(iddialog), nullptr,
                              recordingprocedure, 0);
  ASSERT_NE(dialog, nullptr);
  ShowWindow(dialog, SW_SHOWDEFAULT);
  window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  deliver();  // Qt's focus on activation, which the record has already
  delivered.clear();
}

void qtform::TearDown() {
  // The handle is null if creation failed, as TearDown still runs then, and a test may have
  // destroyed the dialog itself.
  if (IsWindow(dialog)) DestroyWindow(dialog);
  pumpqt();
  delivered.clear();
}

QWidget* qtform::window() const { return viewof(dialog); }

void qtform::focus(int id) {
  control(id)->setFocus(Qt::TabFocusReason);
  deliver();
  delivered.clear();
}

void qtform::presskey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  QTest::keyClick(target != nullptr ? target : window(), key, modifiers);
  deliver();
}
