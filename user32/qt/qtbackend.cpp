// The Qt backend: builds, shows, mirrors and tears down the dialog's widgets.
#include "user32/qt/qtbackend.h"

#include <QApplication>
#include <cstdio>

#include "user32/qt/accessibleradio.h"
#include "user32/qt/classicstyle.h"
#include "user32/qt/formbuilder.h"
#include "user32/qt/formpalette.h"
#include "user32/qt/formcontrols.h"
#include "user32/qt/formmenubar.h"
#include "user32/qt/qtclipboard.h"
#include "user32/qt/operatoractions.h"
#include "user32/qt/ownedwindow.h"
#include "user32/qt/qtfiledialog.h"
#include "user32/qt/qtmessagebox.h"
#include "user32/qt/qtpaintdevice.h"
#include "user32/qt/windowplacement.h"
#include "user32/qt/windowbinding.h"

namespace {

// The control that should hold the focus: the one the record names, else the first
// enabled tab stop, as the dialog manager chooses after initialisation.
QWidget* initialfocus(HWND dialog) {
  if (QWidget* named = viewof(dialog->focus)) return named;
  for (HWND control : dialog->children) {
    if (control->source != nullptr && control->source->tabstop && control->enabled) {
      if (QWidget* widget = viewof(control)) return widget;
    }
  }
  return nullptr;
}

// Message boxes belong to the dialog, whichever of its windows was named.
QWidget* ownerview(HWND owner) {
  if (owner != nullptr && !owner->isdialog) owner = owner->parent;
  return viewof(owner);
}

qtdialogbackend& thebackend() {
  static qtdialogbackend backend;
  return backend;
}

}  // namespace

bool qtdialogbackend::created(HWND dialog) {
  if (QApplication::instance() == nullptr) return false;
  formdialog* window = buildformdialog(dialog);
  if (window == nullptr) return false;
  placeonowner(window, dialog);
  // The program's message boxes take the application's font: make it the main form's.
  // Mostly it is already, the desktop's general font.
  if (dialog->owner == nullptr && QApplication::font() != window->font()) {
    QApplication::setFont(window->font());
  }
  ++livedialogs;
  return true;
}

void qtdialogbackend::shown(HWND dialog, int showcommand) {
  QWidget* window = viewof(dialog);
  if (window == nullptr) return;
  constexpr int hide = 0;
  if (showcommand == hide) {
    window->hide();
    return;
  }
  const mirroringrecords recordsfocus;  // the focus given below is the record's
  if (!window->testAttribute(Qt::WA_Moved)) centreonscreen(window);  // on its first showing
  window->show();
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
  window->activateWindow();  // a bare X server gives no focus otherwise
  if (QWidget* focus = initialfocus(dialog)) focus->setFocus(Qt::OtherFocusReason);
}

void qtdialogbackend::changed(HWND window) {
  // Disabling the focused widget makes Qt move the focus on by itself, and the layer moves
  // the record's: only the layer's counts.
  const mirroringrecords records;
  mirrorrecord(window);
  if (window->isdialog) {
    // The dialog manager moves the focus as Tab does: an edit it moves into selects its text.
    QWidget* focus = viewof(window->focus);
    if (focus != nullptr && !focus->hasFocus()) focus->setFocus(Qt::TabFocusReason);
    // A dialog left with no focus (its focused control disabled) keeps none on screen
    // either, also while another window is active: its window takes the keys, as the
    // dialog does on Win32.
    QWidget* view = viewof(window);
    QWidget* shown = view != nullptr ? view->focusWidget() : nullptr;
    if (focus == nullptr && shown != nullptr && boundrecord(shown) != nullptr &&
        boundrecord(shown) != window)
      shown->clearFocus();
  }
}

void qtdialogbackend::destroyed(HWND dialog) {
  for (HWND control : dialog->children) {
    if (QWidget* widget = viewof(control)) unbindrecord(widget);
  }
  QWidget* window = viewof(dialog);
  if (window == nullptr) return;
  unbindrecord(window);
  --livedialogs;
  // Qt may still be handling an event of one of the widgets (a loop run from a handler, as
  // some tests' is): hide the window now and let Qt delete the widgets once it is done.
  window->hide();
  window->deleteLater();
  returntoowner(dialog);  // offscreen and bare X servers give the owner no focus otherwise
}

int qtdialogbackend::messagebox(HWND owner, const char* text, const char* caption, UINT type) {
  if (QApplication::instance() == nullptr) {
    std::fprintf(stderr, "[%s]\n%s\n", caption ? caption : "Error", text ? text : "");
    return IDOK;
  }
  const int answer = showmessagebox(ownerview(owner), text, caption, type);
  // The box gave the focus back to the window; the control that had it has it again.
  HWND dialog = owner != nullptr && !owner->isdialog ? owner->parent : owner;
  if (QWidget* focus = IsWindow(dialog) ? viewof(dialog->focus) : nullptr) {
    const mirroringrecords recordsfocus;
    focus->setFocus(Qt::OtherFocusReason);
  }
  return answer;
}

bool qtdialogbackend::choosefile(HWND owner, const filedialogrequest& request,
                                 std::string* chosen) {
  if (QApplication::instance() == nullptr) return false;
  return showfiledialog(ownerview(owner), request, chosen);
}

bool qtdialogbackend::waitforinput() {
  for (;;) {
    if (inputwaiting()) return true;
    // With every dialog gone no operator action can come any more.
    if (livedialogs == 0 || QApplication::instance() == nullptr) return false;
    if (idle && idle()) continue;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

bool qtdialogbackend::textfits(HWND edit, const std::string& text) {
  auto* view = dynamic_cast<formedit*>(viewof(edit));
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return view == nullptr || view->fits(shown);
}

void qtdialogbackend::menuchanged(HWND dialog) {
  const mirroringrecords records;  // the menus the mirror closes are not the operator's doing
  if (formmenubar* bar = menubarof(dialog)) bar->showmenu();
  // The focus stays with the record's control throughout, as on Win32.
  QWidget* focus = viewof(dialog->focus);
  if (activemenu().owner == nullptr && focus != nullptr && !focus->hasFocus())
    focus->setFocus(Qt::OtherFocusReason);
}

void qtdialogbackend::setclipboardtext(const std::string& text) { putdesktopclipboard(text); }

void qtdialogbackend::emptyclipboard() { emptydesktopclipboard(); }

bool qtdialogbackend::clipboardtext(std::string* text) { return desktopclipboard(text); }

void qtdialogbackend::baseunits(HWND dialog, int* x, int* y) {
  auto* window = dynamic_cast<formdialog*>(viewof(dialog));
  const dialogbaseunits units = window != nullptr ? window->baseunits() : dialogbaseunits{4, 8};
  *x = units.x;
  *y = units.y;
}

// Qt paints the widget when it next can, through its paint event.
void qtdialogbackend::invalidated(HWND window) {
  if (QWidget* widget = viewof(window)) widget->update();
}

void qtdialogbackend::paintnow(HWND window) {
  if (QWidget* widget = viewof(window)) widget->repaint();
}

paintdevice* qtdialogbackend::beginpaint(HWND window) { return devicepainting(window); }

void useqtbackend() {
  if (QStyle* classic = classicstyle::create()) QApplication::setStyle(classic);
  takeformpalette();
  useaccessibleradiobuttons();
  thebackend().idle = nullptr;
  setdialogbackend(&thebackend());
}

void setqtidlehook(std::function<bool()> hook) {
  thebackend().idle = std::move(hook);
}
