// Message boxes over QMessageBox. Qt copies a box's text with Ctrl+C only on Windows, so
// the copy is done here in the same layout.
#include "user32/qt/qtmessagebox.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include "user32/messageboxbuttons.h"

namespace {

QMessageBox::StandardButton standardbutton(int id) {
  switch (id) {
    case IDYES:
      return QMessageBox::Yes;
    case IDNO:
      return QMessageBox::No;
    case IDCANCEL:
      return QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

int buttonid(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    case QMessageBox::Cancel:
      return IDCANCEL;
    default:
      return IDOK;
  }
}

}  // namespace

QMessageBox::Icon iconoftype(UINT type) {
  constexpr UINT iconmask = 0x000000F0;
  switch (type & iconmask) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    default:
      return QMessageBox::NoIcon;
  }
}

copyablemessagebox::copyablemessagebox(QWidget* owner, const QString& caption, const QString& text,
                                       UINT type)
    : QMessageBox(owner), caption(caption), body(text) {
  setWindowTitle(caption);
  setTextFormat(Qt::PlainText);  // shown as given, never read as markup
  setText(text);
  setIcon(iconoftype(type));
  // The buttons in Win32's order; the first is the default, as Win32 makes it.
  int ids[3];
  const int count = messageboxbuttons(type, ids);
  for (int i = 0; i < count; ++i) addButton(standardbutton(ids[i]));
  setDefaultButton(standardbutton(ids[0]));
  const int escape = messageboxescape(type);
  if (escape != 0) setEscapeButton(standardbutton(escape));
}

QString copyablemessagebox::copiedtext() const {
  const QString rule = QStringLiteral("---------------------------\n");
  QString buttons;
  for (const QAbstractButton* button : this->buttons()) {
    buttons += button->text().remove(QLatin1Char('&')) + QStringLiteral("   ");
  }
  return rule + caption + u'\n' + rule + body + u'\n' + rule + buttons + u'\n' + rule;
}

void copyablemessagebox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(copiedtext());
    event->accept();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

int showmessagebox(QWidget* owner, const char* text, const char* caption, UINT type) {
  copyablemessagebox box(owner, QString::fromUtf8(caption ? caption : "Error"),
                         QString::fromUtf8(text ? text : ""), type);
  box.exec();
  if (owner != nullptr) owner->activateWindow();  // offscreen drops the focus otherwise
  // A box closed in any other way counts as left by Escape.
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == nullptr) return messageboxescape(type) != 0 ? messageboxescape(type) : IDOK;
  return buttonid(box.standardButton(clicked));
}
