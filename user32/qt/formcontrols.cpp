// Behaviour of the form's radio buttons and edits.
#include "user32/qt/formcontrols.h"

#include <QAction>
#include <algorithm>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cstddef>
#include <vector>

#include "user32/qt/windowbinding.h"
#include "user32/win32font.h"

formradiobutton::formradiobutton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
  // Exclusivity is the layer's, per dialog group; Qt's own would join every radio button
  // of the dialog into one set.
  setAutoExclusive(false);
}

bool formradiobutton::hitButton(const QPoint& position) const {
  return rect().contains(position);
}

void formradiobutton::nextCheckState() {}

formedit::formedit(QWidget* parent) : QLineEdit(parent) {
  setFrame(true);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // A text the program writes leaves nothing to undo.
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!changing) undo = {};
  });
}

namespace {

// The undo step counts in the UTF-8 bytes the program's fields hold.
std::string bytesof(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

size_t byteat(const QString& text, int index) {
  return static_cast<size_t>(text.left(index).toUtf8().size());
}

int indexat(const QString& text, size_t byte) {
  const QByteArray bytes = text.toUtf8();
  const qsizetype length = std::min(static_cast<qsizetype>(byte), bytes.size());
  return static_cast<int>(QString::fromUtf8(bytes.constData(), length).size());
}

}  // namespace

template <typename change>
void formedit::asoperator(change made) {
  if (changing) return made();
  const QString was = text();
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int end = hasSelectedText() ? start + static_cast<int>(selectedText().size()) : start;
  changing = true;
  made();
  changing = false;
  size_t at = 0, inserted = 0;
  std::string deleted;
  if (findedit(bytesof(was), byteat(was, start), byteat(was, end), bytesof(text()),
               byteat(text(), cursorPosition()), &at, &deleted, &inserted))
    noteedit(&undo, at, deleted, inserted);
}

void formedit::undolast() {
  const editundo last = undo;
  if (last.deleted.empty() && last.inserted == 0) {
    // Nothing to take back: the classic edit still puts the caret where its empty step
    // is, the start, and so the selection goes.
    setCursorPosition(indexat(text(), last.position));
    return;
  }
  undo = {};
  const int from = indexat(text(), last.position);
  setSelection(from, indexat(text(), last.position + last.inserted) - from);
  asoperator([&] {
    insert(QString::fromUtf8(last.deleted.data(), static_cast<qsizetype>(last.deleted.size())));
  });
  const int start = indexat(text(), undo.position);
  setSelection(start, indexat(text(), undo.position + undo.inserted) - start);
}

namespace {

// The events one of which comes before any change the operator makes to an edit's text:
// the focus, a key or shortcut, input from an input method, the mouse (a middle click
// pastes), the context menu and a drag.
bool reachesthefield(QEvent::Type type) {
  switch (type) {
    case QEvent::FocusIn:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The validator is made when the operator first reaches the field, before any change of
// theirs. So a start, which only writes, loads none of Qt's validator code (two 64 KB
// blocks of QtGui).
bool formedit::event(QEvent* event) {
  if (!reachesthefield(event->type())) return QLineEdit::event(event);
  if (validator() == nullptr) takevalidator();
  // Undo notes its own step.
  const bool undoing = event->type() == QEvent::KeyPress &&
                       static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo);
  if (undoing) return QLineEdit::event(event);
  bool handled = false;
  asoperator([&] { handled = QLineEdit::event(event); });
  return handled;
}

// Qt judges the text each write leaves, and lets any change of a text its validator
// refused stand (so the operator can shorten a text the program wrote past the width). A
// text the program wrote before the validator came is judged here as that write would
// have been: written again, its selection or cursor kept.
void formedit::takevalidator() {
  auto* made = new fieldwidthvalidator(this);
  setValidator(made);
  QString current = text();
  int position = cursorPosition();
  if (made->validate(current, position) != QValidator::Invalid) return;
  const int start = selectionStart(), length = selectionLength();
  const bool backwards = start >= 0 && cursorPosition() == start;
  const int cursor = cursorPosition();
  const QSignalBlocker quiet(this);
  setText(QString());
  setText(current);
  if (start < 0)
    setCursorPosition(cursor);
  else if (backwards)
    setSelection(start + length, -length);
  else
    setSelection(start, length);
}

int formedit::visibletextwidth() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QMargins margins = textMargins();
  // Qt insets the text by two pixels on each side of the contents rectangle.
  constexpr int textinset = 2;
  return contents.width() - margins.left() - margins.right() - 2 * textinset;
}

// Both what the Win32 dialog's edit of the template's width takes, so the window takes
// what the real dialog does whatever the desktop's font, and what this font shows whole,
// so no text it takes is ever out of sight.
bool formedit::fits(const QString& text) const {
  HWND record = boundrecord(this);
  if (record != nullptr && record->source != nullptr) {
    const QByteArray bytes = text.toUtf8();
    const std::string shown(bytes.constData(), static_cast<size_t>(bytes.size()));
    if (!win32fits(shown, record->source->width)) return false;
  }
  // A tab or other control character takes no room, as the classic edit draws it in a
  // single line (Qt would measure a tab to its next tab stop).
  QString drawn;
  for (const QChar character : text)
    if (character.unicode() >= 0x20) drawn += character;
  return QFontMetrics(font()).horizontalAdvance(drawn) <= visibletextwidth();
}

int formedit::limit() const {
  HWND record = boundrecord(this);
  constexpr int unlimited = 0x7FFFFFFE;
  return record != nullptr && record->textlimit < static_cast<size_t>(unlimited)
             ? static_cast<int>(record->textlimit)
             : unlimited;
}

void formedit::pastewhatfits() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr || isReadOnly()) return;
  QString pasted = clipboard->text();
  const qsizetype linebreak = pasted.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
  if (linebreak >= 0) pasted.truncate(linebreak);
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int end = hasSelectedText() ? start + static_cast<int>(selectedText().size()) : start;
  const QString before = text().left(start), after = text().mid(end);
  // The limit counts the field's UTF-8 bytes; the text is cut only where a character ends.
  const qsizetype room = limit() - (before + after).toUtf8().size();
  std::vector<qsizetype> ends;
  qsizetype bytes = 0;
  for (qsizetype at = 0; at < pasted.size(); ++at) {
    const bool pair = pasted.at(at).isHighSurrogate() && at + 1 < pasted.size();
    bytes += pasted.mid(at, pair ? 2 : 1).toUtf8().size();
    at += pair ? 1 : 0;
    if (bytes > room) break;
    ends.push_back(at + 1);
  }
  // The most characters that fit: widths only grow with more characters.
  std::size_t low = 0, high = ends.size();
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    if (fits(before + pasted.left(ends[middle - 1]) + after))
      low = middle;
    else
      high = middle - 1;
  }
  // insert() goes through the validator and emits textEdited, as typing does.
  insert(pasted.left(low == 0 ? 0 : ends[low - 1]));
}

void formedit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    pastewhatfits();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Undo)) {
    undolast();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void formedit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // Qt names its standard actions; Paste is ours instead.
  if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
    paste->disconnect();
    connect(paste, &QAction::triggered, this, [this] { asoperator([this] { pastewhatfits(); }); });
  }
  // Undo is the classic edit's one step; it has no Redo.
  if (QAction* undoing = menu->findChild<QAction*>(QStringLiteral("edit-undo"))) {
    undoing->disconnect();
    undoing->setEnabled(!undo.deleted.empty() || undo.inserted != 0);
    connect(undoing, &QAction::triggered, this, &formedit::undolast);
  }
  if (QAction* redo = menu->findChild<QAction*>(QStringLiteral("edit-redo"))) redo->setVisible(false);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

fieldwidthvalidator::fieldwidthvalidator(formedit* edit) : QValidator(edit), edit(edit) {}

QValidator::State fieldwidthvalidator::validate(QString& input, int&) const {
  // More bytes than the limit only where the program wrote them: deleting is allowed.
  const qsizetype bytes = input.toUtf8().size();
  if (bytes > edit->limit() && bytes >= edit->text().toUtf8().size()) return Invalid;
  if (edit->fits(input)) return Acceptable;
  // The program may have written a text wider than the field; deleting from it is allowed.
  const QFontMetrics metrics(edit->font());
  const QString current = edit->text();
  const bool deleting = input.size() < current.size() &&
                        metrics.horizontalAdvance(input) <= metrics.horizontalAdvance(current);
  return deleting ? Acceptable : Invalid;
}
