// The Tools dialogs on the Qt window: each opens from the menu as a modal window over the
// form, takes the keyboard (its first field focused, Enter its default button, Escape and
// Close ending it), shows its answer or its error box, and on closing gives the form its
// focus back. What the operator does reaches the program only through its message loops.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "form/ids.h"
#include "shell/winmain.h"
#include "user32/qt/customcontrol.h"
#include "user32/qt/formdialog.h"
#include "user32/qt/qtbackend.h"
#include "user32/qt/windowbinding.h"
#include "tests/user32/qt/modalboxes.h"
#include "tests/user32/qt/qtform.h"

namespace {

// The window of the program's dialog with the caption, still tied to its record.
formdialog* windowcaptioned(const QString& caption) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = dynamic_cast<formdialog*>(widget);
    if (window != nullptr && boundrecord(window) != nullptr && window->isVisible() &&
        window->windowTitle() == caption)
      return window;
  }
  return nullptr;
}
formdialog* formwindow() { return windowcaptioned(QString::fromLatin1(programtitle)); }

// One thing the operator does, given the form's window and record.
using operatorstep = std::function<void(formdialog* form, HWND dialog)>;

// Runs the program; each step acts once the loop that runs (the form's, or a Tools dialog's)
// has handled what the step before did and waits for input again.
void runprogram(const std::vector<operatorstep>& steps) {
  size_t next = 0;
  setqtidlehook([&steps, &next] {
    // The program waits for input again: every box the last step could open has closed.
    expectarmedanswerstaken();
    formdialog* form = formwindow();
    if (form == nullptr) {
      ADD_FAILURE() << "the program showed no window";
      PostQuitMessage(0);
      return true;
    }
    if (next == 0) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }
    if (next == steps.size()) {
      ADD_FAILURE() << "the program is still running";
      PostQuitMessage(0);
      return true;
    }
    steps[next++](form, boundrecord(form));
    return true;
  });
  char commandline[] = "";
  WinMain(testinstance(), nullptr, commandline, SW_SHOWDEFAULT);
  setqtidlehook(nullptr);
  pumpqt();
  expectarmedanswerstaken();
  EXPECT_EQ(next, steps.size()) << "the program ended before the operator was done";
}

QAction* toolsitem(QWidget* form, const QString& item) {
  for (QAction* top : form->findChild<QMenuBar*>()->actions()) {
    if (top->text() != QStringLiteral("&Tools")) continue;
    for (QAction* action : top->menu()->actions())
      if (action->text() == item) return action;
  }
  return nullptr;
}

// Qt counts a dialog active while its owner is (QWindow::isActive), so qWaitForWindowActive
// does not wait for the dialog itself: wait until it is the application's active window.
bool becomesactive(QWidget* window) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

void presskey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
void click(HWND dialog, int id) { QTest::mouseClick(widgetof(dialog, id), Qt::LeftButton); }
QString labeltext(HWND dialog, int id) {
  return dynamic_cast<QLabel*>(widgetof(dialog, id))->text();
}

// The typical big twin with its intake closing, clicked and typed as the operator does.
void filltheform(formdialog*, HWND dialog) {
  for (int id : {204, 305, 400, 505}) click(dialog, id);
  widgetof(dialog, idintakeclose)->setFocus();
  QTest::keyClicks(widgetof(dialog, idintakeclose), "30");
}

struct toolcase {
  const char* name;
  const char* item;
  const char* caption;
  std::vector<std::pair<int, const char*>> typed;  // into the fields, from the first on
  int answer;
  const char* answertext;
};
std::ostream& operator<<(std::ostream& out, const toolcase& c) { return out << c.name; }

const toolcase toolcases[] = {
    {"intake", "&Intake Closing from Cam Card...", "Intake Closing from Cam Card",
     {{idintakeduration, "250"}, {idintakecenterline, "106"}}, idintakeanswer,
     "Intake closes at 51.0 degrees ABDC"},
    {"target", "&Target Compression...", "Target Compression", {{idtargetratio, "10.5"}},
     idtargetanswer, "Chamber volume 80.66cc gives 10.50:1"},
    {"altitude", "Cranking at &Altitude...", "Cranking Compression at Altitude",
     {{idelevation, "4600"}}, idaltitudeanswer,
     "Cranking Compression at 4600 ft = 175.0psi (sea level 207.2psi)"},
};

class qttools : public testing::TestWithParam<toolcase> {
 protected:
  formdialog* tool() const { return windowcaptioned(QString::fromLatin1(GetParam().caption)); }
  HWND toolrecord() const { return tool() ? boundrecord(tool()) : nullptr; }
};

TEST_P(qttools, OpensModalOverTheFormWorksWithTheKeyboardAndGivesTheFocusBack) {
  const toolcase& c = GetParam();
  std::vector<operatorstep> steps = {
      filltheform,
      [&](formdialog* form, HWND) {
        EXPECT_EQ(focusedid(), idintakeclose);
        toolsitem(form, QString::fromLatin1(c.item))->trigger();
      },
      // The dialog's own loop runs now: the window is over the form and keeps it out.
      [&](formdialog* form, HWND) {
        ASSERT_NE(tool(), nullptr) << "no window captioned " << c.caption;
        EXPECT_EQ(tool()->parentWidget(), form);
        EXPECT_EQ(tool()->windowModality(), Qt::WindowModal);
        EXPECT_EQ(QApplication::activeModalWidget(), tool());
        EXPECT_FALSE(tool()->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(form->isEnabled()) << "the form keeps its look below the dialog";
        EXPECT_TRUE(becomesactive(tool()));
      },
  };
  // Each field in turn: it has the focus, takes the typing, and Tab moves on.
  for (const auto& [id, text] : c.typed) {
    steps.push_back([id = id, text = text](formdialog*, HWND) {
      EXPECT_EQ(focusedid(), id);
      QTest::keyClicks(QApplication::focusWidget(), text);
      presskey(Qt::Key_Tab);
    });
  }
  steps.push_back([&](formdialog*, HWND) {
    widgetof(toolrecord(), c.typed.front().first)->setFocus();
    presskey(Qt::Key_Return);  // the default button, from a field
  });
  steps.push_back([&](formdialog*, HWND) {
    ASSERT_NE(tool(), nullptr);
    EXPECT_EQ(labeltext(toolrecord(), c.answer), QString::fromLatin1(c.answertext));
    presskey(Qt::Key_Escape);
  });
  steps.push_back([&](formdialog* form, HWND) {
    EXPECT_EQ(tool(), nullptr) << "Escape closed the dialog";
    EXPECT_TRUE(becomesactive(form));
    EXPECT_EQ(focusedid(), idintakeclose) << "the form's field has the focus again";
    presskey(Qt::Key_Escape);
  });
  runprogram(steps);
}

TEST_P(qttools, CloseEndsIt) {
  runprogram({
      [&](formdialog* form, HWND) {
        toolsitem(form, QString::fromLatin1(GetParam().item))->trigger();
      },
      [&](formdialog*, HWND) {
        ASSERT_NE(tool(), nullptr);
        click(toolrecord(), idclose);
      },
      [&](formdialog* form, HWND) {
        EXPECT_EQ(tool(), nullptr);
        QTest::keyClick(form, Qt::Key_Escape);
      },
  });
}

INSTANTIATE_TEST_SUITE_P(tools, qttools, testing::ValuesIn(toolcases),
                         [](const auto& info) { return std::string(info.param.name); });

// An error comes in a box over the dialog, which stays open with what was typed.
TEST(qttoolerrors, AnErrorBoxComesOverTheDialogWhichKeepsItsText) {
  seenbox error;
  QWidget* boxparent = nullptr;
  const QString caption = QStringLiteral("Intake Closing from Cam Card");
  runprogram({
      [](formdialog* form, HWND) {
        toolsitem(form, QStringLiteral("&Intake Closing from Cam Card..."))->trigger();
      },
      [&](formdialog*, HWND) {
        HWND intake = boundrecord(windowcaptioned(caption));
        QTest::keyClicks(widgetof(intake, idintakeduration), "170");
        answernextbox(&error, [&](QMessageBox* box) { boxparent = box->parentWidget(); });
        click(intake, idintakeworkout);
      },
      [&](formdialog*, HWND) {
        formdialog* window = windowcaptioned(caption);
        ASSERT_NE(window, nullptr) << "the dialog stays open";
        EXPECT_EQ(boxparent, window);
        HWND intake = boundrecord(window);
        EXPECT_EQ(dynamic_cast<QLineEdit*>(widgetof(intake, idintakeduration))->text(), "170");
        EXPECT_FALSE(widgetof(intake, idintakeuse)->isEnabled());
        click(intake, idclose);
      },
      [](formdialog* form, HWND) { QTest::keyClick(form, Qt::Key_Escape); },
  });
  EXPECT_EQ(error.caption, QStringLiteral("Error"));
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_EQ(error.text, QStringLiteral("Enter an intake duration from 180 to 360 degrees"));
}

// Use writes into the form as the operator would, and the form's field shows it.
TEST(qttooluse, UseWritesIntoTheFormAndClosesTheDialog) {
  const QString caption = QStringLiteral("Target Compression");
  runprogram({
      filltheform,
      [](formdialog* form, HWND) {
        toolsitem(form, QStringLiteral("&Target Compression..."))->trigger();
      },
      [&](formdialog*, HWND) {
        HWND target = boundrecord(windowcaptioned(caption));
        QTest::keyClicks(widgetof(target, idtargetratio), "10.5");
        click(target, idsolvedome);
        click(target, idtargetsolve);
      },
      [&](formdialog*, HWND) {
        HWND target = boundrecord(windowcaptioned(caption));
        EXPECT_EQ(labeltext(target, idtargetanswer), "Dome volume 4.34cc gives 10.50:1");
        click(target, idtargetuse);
      },
      [&](formdialog* form, HWND dialog) {
        EXPECT_EQ(windowcaptioned(caption), nullptr);
        auto* dome = dynamic_cast<QLineEdit*>(widgetof(dialog, iddomefield));
        EXPECT_EQ(dome->text(), QStringLiteral("4.34"));
        EXPECT_TRUE(dome->isEnabled());
        EXPECT_TRUE(dynamic_cast<QAbstractButton*>(widgetof(dialog, iddomevolume))->isChecked());
        QTest::keyClick(form, Qt::Key_Escape);
      },
  });
}

// ---- The intake closing chart -------------------------------------------------------------

const char chartitem[] = "Intake Closing &Chart...";
const char chartcaption[] = "Corrected Compression by Intake Closing";

formdialog* chartwindow() { return windowcaptioned(QString::fromLatin1(chartcaption)); }
QWidget* chartcontrol() { return widgetof(boundrecord(chartwindow()), idchart); }

// How many of the image's pixels are close to the colour: a curve drawn in it shows.
int pixelsnear(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      count += std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
                   std::abs(qBlue(p) - qBlue(colour)) <
               60;
    }
  return count;
}

// The chart is the program's own paint through QPainter: both curves show, the control
// fills the window above its buttons, and a larger window gives a larger chart, painted
// again at its new size.
TEST(qtchart, PaintsTheCurvesAndFillsTheResizedWindow) {
  QSize opened, grown;
  int leftmargin = -1, rightmargin = -1;
  int bluebefore = 0, blueafter = 0, red = 0;
  runprogram({
      filltheform,
      [](formdialog* form, HWND) { toolsitem(form, QString::fromLatin1(chartitem))->trigger(); },
      [&](formdialog*, HWND) {
        ASSERT_NE(chartwindow(), nullptr);
        EXPECT_TRUE(becomesactive(chartwindow()));
        QWidget* chart = chartcontrol();
        ASSERT_NE(dynamic_cast<customcontrol*>(chart), nullptr);
        opened = chart->size();
        const QImage image = chart->grab().toImage();
        bluebefore = pixelsnear(image, qRgb(0, 70, 180));
        red = pixelsnear(image, qRgb(200, 40, 30));
        chartwindow()->resize(chartwindow()->size() + QSize(300, 200));
      },
      [&](formdialog*, HWND) {
        QWidget* chart = chartcontrol();
        grown = chart->size();
        leftmargin = chart->x();
        rightmargin = chart->parentWidget()->width() - chart->geometry().right() - 1;
        blueafter = pixelsnear(chart->grab().toImage(), qRgb(0, 70, 180));
        presskey(Qt::Key_Escape);
      },
      [](formdialog* form, HWND) {
        EXPECT_EQ(chartwindow(), nullptr);
        QTest::keyClick(form, Qt::Key_Escape);
      },
  });
  EXPECT_GT(bluebefore, 100) << "the corrected ratio's curve";
  EXPECT_GT(red, 100) << "the cranking pressure's curve";
  EXPECT_EQ(grown, opened + QSize(300, 200));
  EXPECT_EQ(leftmargin, rightmargin);
  EXPECT_GT(blueafter, bluebefore) << "a longer curve at the larger size";
}

// Enter presses Copy Table: the desktop's clipboard has the table, with LF line ends.
TEST(qtchart, EnterCopiesTheTableToTheDesktopsClipboard) {
  QString copied;
  runprogram({
      filltheform,
      [](formdialog* form, HWND) { toolsitem(form, QString::fromLatin1(chartitem))->trigger(); },
      [](formdialog*, HWND) {
        EXPECT_TRUE(becomesactive(chartwindow()));
        EXPECT_EQ(focusedid(), idcopytable);
        presskey(Qt::Key_Return);
      },
      [&](formdialog*, HWND) {
        copied = QApplication::clipboard()->text();
        click(boundrecord(chartwindow()), idclose);
      },
      [](formdialog* form, HWND) { QTest::keyClick(form, Qt::Key_Escape); },
  });
  const QStringList lines = copied.split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 83) << "the header, 81 degrees and the last line's end";
  EXPECT_EQ(lines[0], QStringLiteral("Intake closing\tCorrected ratio\tCranking psi"));
  EXPECT_EQ(lines[21], QStringLiteral("30\t9.60\t207.2")) << "the form's own at 30";
  EXPECT_FALSE(copied.contains(QLatin1Char('\r')));
}

// The chart at the size it opens, against the picture kept of it: a change to the paint or
// to the layer's drawing shows here. Font rendering may differ a little between machines,
// so a few pixels may differ and the rest only slightly. COMPCALC_KEEP_SCREENSHOTS=1 writes
// the picture anew.
TEST(qtchart, LooksAsTheKeptPicture) {
  QImage shot;
  runprogram({
      filltheform,
      [](formdialog* form, HWND) { toolsitem(form, QString::fromLatin1(chartitem))->trigger(); },
      [&](formdialog*, HWND) {
        EXPECT_TRUE(becomesactive(chartwindow()));
        shot = chartcontrol()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        presskey(Qt::Key_Escape);
      },
      [](formdialog* form, HWND) { QTest::keyClick(form, Qt::Key_Escape); },
  });
  const QString kept = QStringLiteral(COMPCALC_SOURCE_ROOT "/tests/user32/qt/images/chart.png");
  if (qEnvironmentVariableIsSet("COMPCALC_KEEP_SCREENSHOTS")) {
    ASSERT_TRUE(shot.save(kept));
    return;
  }
  QImage expected(kept);
  ASSERT_FALSE(expected.isNull()) << kept.toStdString();
  expected = expected.convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shot.size(), expected.size());
  long long total = 0;
  int different = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb a = shot.pixel(x, y), b = expected.pixel(x, y);
      const int difference = std::max({std::abs(qRed(a) - qRed(b)),
                                       std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
      total += difference;
      different += difference > 64;
    }
  const int pixels = shot.width() * shot.height();
  EXPECT_LT(different, pixels / 100) << "pixels far from the kept picture's";
  EXPECT_LT(static_cast<double>(total) / pixels, 3.0) << "mean difference per pixel";
}

// The narrowest run of pure black pixels that crosses a row of the chart's plot from the
// left: the ratio axis, one line wide at any scale. Along it, the pixels either side are
// never the greys an antialiased line blurs into (the static ratio's level line is a grey
// of its own, 120, that meets the axis).
struct axisrun {
  int width;
  bool blurred;
};
axisrun leftaxis(const QImage& image) {
  auto black = [&image](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); };
  auto grey = [&image](int x, int y) {
    const QRgb p = image.pixel(x, y);
    return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 0 && qRed(p) < 200 &&
           qRed(p) != 120;
  };
  struct run {
    int y, start, end;
  };
  std::vector<run> runs;
  for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
    int x = 0;
    while (x < image.width() / 3 && !black(x, y)) ++x;
    if (x == image.width() / 3) continue;
    int end = x;
    while (end < image.width() && black(end, y)) ++end;
    runs.push_back({y, x, end});
  }
  axisrun axis{image.width(), false};
  for (const run& r : runs) axis.width = std::min(axis.width, r.end - r.start);
  for (const run& r : runs)
    if (r.end - r.start == axis.width)
      axis.blurred |= (r.start > 0 && grey(r.start - 1, r.y)) || grey(r.end, r.y);
  return axis;
}

// Sharp at any scale: on a screen of twice the pixels the chart is drawn at that resolution,
// its axis two pixels wide and as crisp as at one, not a picture of one pixel enlarged.
TEST(qtchart, IsDrawnAtTheScreensOwnResolution) {
  axisrun single{}, twice{};
  runprogram({
      filltheform,
      [](formdialog* form, HWND) { toolsitem(form, QString::fromLatin1(chartitem))->trigger(); },
      [&](formdialog*, HWND) {
        EXPECT_TRUE(becomesactive(chartwindow()));
        QWidget* chart = chartcontrol();
        for (const int ratio : {1, 2}) {
          QImage image(chart->size() * ratio, QImage::Format_RGB32);
          image.setDevicePixelRatio(ratio);
          image.fill(Qt::white);
          chart->render(&image);
          (ratio == 1 ? single : twice) = leftaxis(image);
        }
        presskey(Qt::Key_Escape);
      },
      [](formdialog* form, HWND) { QTest::keyClick(form, Qt::Key_Escape); },
  });
  EXPECT_EQ(single.width, 1);
  EXPECT_EQ(twice.width, 2);
  EXPECT_FALSE(single.blurred);
  EXPECT_FALSE(twice.blurred);
}

}  // namespace
