// Walks the template: each control once, in tab order, at its place in pixels.
#include "user32/qt/formbuilder.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>

#include "user32/qt/accessiblenames.h"
#include "user32/qt/captionroom.h"
#include "user32/qt/customcontrol.h"
#include "user32/qt/desktopfont.h"
#include "user32/qt/dialogkeys.h"
#include "user32/qt/dialogunits.h"
#include "user32/qt/formcontrols.h"
#include "user32/qt/formmenubar.h"
#include "user32/qt/operatoractions.h"
#include "user32/qt/windowbinding.h"

namespace {

QString latin1(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void buildmenu(formdialog* window, HWND dialog) {
  const std::vector<menutemplate>& menus = dialog->dialogsource->menu;
  if (menus.empty()) return;
  auto* bar = new formmenubar(window, dialog);
  for (const menutemplate& menu : menus) {
    QMenu* popup = bar->addMenu(latin1(menu.caption));
    for (const menuitemtemplate& item : menu.items) {
      if (item.separator) {
        popup->addSeparator();
        continue;
      }
      QAction* action = popup->addAction(latin1(item.caption));
      const int command = item.command;
      QObject::connect(action, &QAction::triggered, window, [window, command] {
        if (HWND record = boundrecord(window)) reportmenuitem(record, command);
      });
    }
  }
  window->layout()->setMenuBar(bar);
}

// The widget for a control, made in the state its record has: its text, and disabled or
// checked where the record is. Each is set once, so nothing is laid out twice.
QWidget* buildcontrol(HWND control, QWidget* client) {
  const controltemplate& row = *control->source;
  const QString caption = latin1(control->text);
  switch (row.kind) {
    case controlkind::groupbox:
      return new QGroupBox(caption, client);
    case controlkind::radiobutton: {
      auto* button = new formradiobutton(caption, client);
      if (control->checked) button->setChecked(true);
      return button;
    }
    case controlkind::edit: {
      auto* edit = new formedit(client);
      if (!caption.isEmpty()) edit->setText(caption);
      return edit;
    }
    case controlkind::label: {
      auto* label = new QLabel(client);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setWordWrap(true);  // left-aligned static text breaks at words
      label->setText(caption);
      return label;
    }
    case controlkind::pushbutton:
    case controlkind::defpushbutton: {
      auto* button = new QPushButton(caption, client);
      // The default look is the dialog manager's (the record's), not Qt's, which would
      // give it to any button the focus reaches.
      button->setAutoDefault(false);
      button->setDefault(row.kind == controlkind::defpushbutton);
      return button;
    }
    case controlkind::custom: {
      // It draws itself; its text is what a screen reader calls it.
      auto* custom = new customcontrol(client);
      custom->setAccessibleName(caption);
      return custom;
    }
  }
  return nullptr;
}

// A dialog with a control of the program's own class lays its controls out itself, on
// WM_SIZE; the form's stay where the template puts them.
bool laysoutitself(HWND dialog) {
  for (HWND control : dialog->children)
    if (control->source->kind == controlkind::custom) return true;
  return false;
}

// Clicks and typing go to the layer; radio buttons are checked and commands sent once the
// program's loop has read them. The dialog manager's keys are taken before Qt sees them.
// Typing and Space on a button stay Qt's: the loop reads the text and the click, not the
// keys, a departure from Win32 (user32/README.md).
void forwardoperatoractions(QWidget* widget, dialogkeys* keys) {
  widget->installEventFilter(keys);
  if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
    QObject::connect(button, &QAbstractButton::clicked, button, [button] {
      if (HWND record = boundrecord(button)) reportclick(record);
    });
  }
  if (auto* edit = dynamic_cast<formedit*>(widget)) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
      if (HWND record = boundrecord(edit)) reporttyping(record, text);
    });
  }
}

// Tab follows the template's order through the tab-stop controls; the rest take no focus.
void settaborder(HWND dialog) {
  QWidget* previous = nullptr;
  for (HWND control : dialog->children) {
    QWidget* widget = viewof(control);
    if (widget == nullptr) continue;
    if (!control->source->tabstop) {
      widget->setFocusPolicy(Qt::NoFocus);
      continue;
    }
    widget->setFocusPolicy(Qt::StrongFocus);
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }
}

// Qt moves its focus when the operator clicks into a control; the layer's follows once the
// loop has read the report. Focus the backend gives while mirroring the record is not
// reported (see mirroringrecords).
void trackfocus(formdialog* window) {
  QObject::connect(qApp, &QApplication::focusChanged, window, [window](QWidget*, QWidget* now) {
    HWND dialog = boundrecord(window);
    HWND control = boundrecord(now);
    if (dialog != nullptr && control != nullptr && control->parent == dialog) reportfocus(control);
  });
}

}  // namespace

formdialog* buildformdialog(HWND dialog) {
  if (dialog == nullptr || dialog->dialogsource == nullptr) return nullptr;
  const dialogtemplate& source = *dialog->dialogsource;
  auto* window = new formdialog(frameof(source));
  window->setFont(formfont(source.fontface.c_str(), source.fontpoints));
  window->setWindowTitle(latin1(dialog->text));
  bindrecord(window, dialog);
  buildmenu(window, dialog);
  auto* keys = new dialogkeys(window);
  window->installEventFilter(keys);
  if (auto* bar = window->findChild<formmenubar*>()) bar->watchkeys(keys);

  const dialogbaseunits units = fittingbaseunits(source, window->font(), *window->style());
  QWidget* client = window->clientarea();
  window->setclientsize(units, source.width, source.height, laysoutitself(dialog));
  // Group boxes first: they are plain frames behind the controls they surround, and Qt
  // paints siblings in the order they were made. Tab order is set apart.
  for (const bool groupboxes : {true, false}) {
    for (HWND control : dialog->children) {
      if (control->source == nullptr) continue;
      if ((control->source->kind == controlkind::groupbox) != groupboxes) continue;
      QWidget* widget = buildcontrol(control, client);
      if (widget == nullptr) continue;
      const controltemplate& row = *control->source;
      widget->setGeometry(dialogrecttopixels(units, row.x, row.y, row.width, row.height));
      if (!control->enabled) widget->setEnabled(false);
      bindrecord(widget, control);
      forwardoperatoractions(widget, keys);
    }
  }
  settaborder(dialog);
  nameforscreenreaders(dialog);
  trackfocus(window);
  return window;
}

namespace {

// The push button drawn as the default is the record's (window.h).
void showdefaultlook(HWND dialog) {
  for (HWND control : dialog->children) {
    auto* button = dynamic_cast<QPushButton*>(viewof(control));
    const bool look = control == dialog->defaultlook;
    if (button != nullptr && button->isDefault() != look) button->setDefault(look);
  }
}

}  // namespace

void mirrorrecord(HWND window) {
  QWidget* widget = viewof(window);
  if (widget == nullptr) return;
  const QSignalBlocker quiet(widget);  // the program's own changes are not the operator's
  const QString text = latin1(window->text);
  if (window->isdialog) {
    widget->setWindowTitle(text);
    showdefaultlook(window);
  } else if (auto* edit = dynamic_cast<QLineEdit*>(widget)) {
    if (edit->text() != text) {
      edit->setText(text);
      edit->setCursorPosition(static_cast<int>(window->caret));  // the start, as Win32 puts it
      if (auto* field = dynamic_cast<formedit*>(edit)) field->forgetundo();
    }
  } else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
    button->setText(text);
    if (button->isCheckable()) button->setChecked(window->checked);
  } else if (auto* label = dynamic_cast<QLabel*>(widget)) {
    label->setText(text);
  } else if (auto* group = dynamic_cast<QGroupBox*>(widget)) {
    group->setTitle(text);
  }
  // The program's own moves of a control (MoveWindow).
  if (!window->isdialog) {
    const RECT& r = window->placement;
    const QRect placed(r.left, r.top, r.right - r.left, r.bottom - r.top);
    if (widget->geometry() != placed) widget->setGeometry(placed);
  }
  // A disabled dialog (the owner of a modal one) keeps its look, as on Win32: its modal
  // dialog's window keeps the operator out of it.
  if (!window->isdialog) widget->setEnabled(window->enabled);
}
