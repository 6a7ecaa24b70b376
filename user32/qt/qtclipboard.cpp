// The desktop's clipboard as the layer's: UTF-8 text both ways.
#include "user32/qt/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void putdesktopclipboard(const std::string& text) {
  // The length is passed explicitly, so a NUL inside the text doesn't end it; bytes that aren't
  // valid UTF-8 become replacement characters.
  if (QClipboard* clipboard = QGuiApplication::clipboard())
    clipboard->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void emptydesktopclipboard() {
  if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
}

bool desktopclipboard(std::string* text) {
  // Cleared before any check, so a false return leaves the caller an empty string, not its old
  // contents.
  text->clear();
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
  // Null here means either no clipboard or no data on it.
  if (data == nullptr || !data->hasText()) return false;
  const QByteArray bytes = data->text().toUtf8();
  text->assign(bytes.constData(), static_cast<size_t>(bytes.size()));
  return true;
}
