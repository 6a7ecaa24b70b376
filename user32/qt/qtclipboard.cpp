// The desktop's clipboard as the layer's: Latin-1 text both ways.
#include "user32/qt/qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void putdesktopclipboard(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return;
  if (text.empty())
    clipboard->clear();
  else
    clipboard->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

std::string desktopclipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return {};
  const QString text = clipboard->text();
  for (const QChar character : text)
    if (character.unicode() > 0xff) return {};
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
