// The form's font on the Linux desktop: the template's face where installed, else the
// desktop's general font; the message boxes are drawn in the form's font.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <functional>
#include <ostream>
#include <string>

#include "tests/user32/qt/modalboxes.h"
#include "tests/user32/qt/qtform.h"
#include "user32/qt/desktopfont.h"

namespace {

// Checks which font formfont() picks and that a message box shares the dialog window's font. Each
// fontcase yields its face name when its test runs, and the font must come out either as that face
// at the case's point size or as the desktop's general font. general() serves twice, as the family
// a test face must differ from and as the expected fallback.
QFont general() {
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
}

// An installed family other than the general font's, so that taking it is seen.
QString installedface() {
  for (const QString& family : QFontDatabase::families()) {
    if (family != general().family() && !QFontDatabase::isPrivateFamily(family)) return family;
  }
  return QString();
}

struct fontcase {
  std::string name;
  // A function, not a string: the table is built before main() runs, while QFontDatabase needs a
  // QGuiApplication.
  std::function<std::string()> face;
  int points;
  bool templatesfont;  // else the general font
};
void PrintTo(const fontcase& c, std::ostream* out) {
  *out << c.name;
}

const fontcase fontcases[] = {
    {"installedface", [] { return installedface().toStdString(); }, 11, true},
    {"installedfaceanycase", [] { return installedface().toUpper().toStdString(); }, 7, true},
    {"windowsface", [] { return std::string("MS Sans Serif"); }, 8, false},
    {"unknownface", [] { return std::string("No Such Face At All"); }, 8, false},
    {"noface", [] { return std::string(); }, 8, false},
};

class formfonts : public ::testing::TestWithParam<fontcase> {};

TEST_P(formfonts, takethetemplatesfaceonlywhereinstalled) {
  const fontcase& c = GetParam();
  const std::string face = c.face();
  // The flag keeps the noface case running, whose empty name is the input under test.
  if (c.templatesfont && face.empty()) GTEST_SKIP() << "only one font family is installed";
  const QFont font = formfont(face.c_str(), c.points);
  if (c.templatesfont) {
    // QFontInfo reports the family actually matched, where font.family() would only repeat the
    // request; lower case on both sides lets the upper-cased name match.
    EXPECT_EQ(QFontInfo(font).family().toLower(), QString::fromStdString(face).toLower());
    EXPECT_EQ(font.pointSize(), c.points);
  } else {
    EXPECT_EQ(font.family(), general().family());
    // The fallback drops the requested 8 points too and keeps the general font's own size, which
    // may be fractional.
    EXPECT_EQ(font.pointSizeF(), general().pointSizeF());
  }
}

INSTANTIATE_TEST_SUITE_P(faces, formfonts, ::testing::ValuesIn(fontcases),
                         [](const auto& info) { return info.param.name; });

TEST_F(qtform, MessageBoxesAreDrawnInTheFormsFont) {
  seenbox seen;
  QFont boxfont, textfont;
  // Set up before MessageBoxA, which returns only once the box is closed; the fonts are copied out
  // while the box exists.
  answernextbox(&seen, [&](QMessageBox* box) {
    boxfont = box->font();
    if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      textfont = text->font();
    }
  });
  MessageBoxA(dialog, "Invalid gasket thickness", "Error", MB_ICONERROR);
  EXPECT_EQ(boxfont.family(), window()->font().family());
  EXPECT_EQ(boxfont.pointSizeF(), window()->font().pointSizeF());
  EXPECT_EQ(textfont.family(), window()->font().family());
  EXPECT_EQ(textfont.pointSizeF(), window()->font().pointSizeF());
}

}  // namespace
