// The template's face when the system has it, else the desktop's general font.
#include "user32/qt/desktopfont.h"

#include <QFontDatabase>
#include <QStringList>

#include "user32/qt/dialogunits.h"

namespace {

// Asked of the family list Qt reads from fontconfig anyway for the first font it loads. Not
// QFontDatabase::hasFamily, which first asks fontconfig to resolve the name as an alias:
// a Windows face always resolves to some installed one.
bool installed(const QString& face) {
  const QStringList families = QFontDatabase::families();
  return families.contains(face, Qt::CaseInsensitive);
}

}  // namespace

QFont formfont(const char* face, int points) {
  const QString named = QString::fromLatin1(face);
  if (!named.isEmpty() && installed(named)) return dialogfont(face, points);
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}
