// File dialogs over QFileDialog: the request's title, filters, proposed name and default
// extension, and the name chosen as the file system's bytes.
#include "user32/qt/qtfiledialog.h"

#include <QFile>
#include <QFileDialog>
#include <QStringList>

namespace {

QString qtext(const std::wstring& text) {
  return QString::fromWCharArray(text.c_str(), static_cast<qsizetype>(text.size()));
}

// Win32 writes "Builds (*.ccbuild)" and "*.ccbuild" apart; Qt reads the patterns from the
// description's last parentheses, so they are added where the description lacks them.
QStringList namefilters(const filedialogrequest& request) {
  QStringList filters;
  for (const auto& filter : request.filters) {
    QString description = qtext(filter.first);
    QString patterns = qtext(filter.second).replace(QLatin1Char(';'), QLatin1Char(' '));
    if (!description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
      description += QStringLiteral(" (") + patterns + QLatin1Char(')');
    filters << description;
  }
  return filters;
}

}  // namespace

bool showfiledialog(QWidget* owner, const filedialogrequest& request, std::string* chosen) {
  QString title = qtext(request.title);
  if (title.isEmpty()) title = request.save ? QStringLiteral("Save As") : QStringLiteral("Open");
  QFileDialog dialog(owner, title);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmoverwrite);
  const QStringList filters = namefilters(request);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  dialog.setDefaultSuffix(qtext(request.defaultextension));
  if (!request.proposed.empty()) dialog.selectFile(QFile::decodeName(request.proposed.c_str()));
  const bool accepted = dialog.exec() == QDialog::Accepted;
  if (owner != nullptr) owner->activateWindow();  // offscreen drops the focus otherwise
  const QStringList files = dialog.selectedFiles();
  if (!accepted || files.isEmpty()) return false;
  *chosen = QFile::encodeName(files.first()).toStdString();
  return true;
}
