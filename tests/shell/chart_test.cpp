// The intake closing chart, the whole program on the in-memory dialog: its copied table
// against the form's own results at every degree, its recorded drawing at several sizes,
// the failures that open no chart, and its keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/quantities.h"
#include "form/ids.h"
#include "shell/chartpaint.h"
#include "shell/winmain.h"
#include "user32/backend.h"
#include "user32/kernel32/commandline.h"
#include "user32/memory/drawingrecord.h"
#include "user32/memory/memorybackend.h"
#include "user32/window.h"

namespace {

char moduletoken;  // the program's instance handle only has to be distinct

const char chartcaption[] = "Corrected Compression by Intake Closing";

// One run of the program: each step runs when the loop waits for input, with the main
// dialog and the dialog on top (the chart's while it is open); every box is kept.
class programrun {
 public:
  using step = std::function<void(HWND mainform, HWND top)>;
  std::deque<step> steps;
  std::vector<shownmessagebox> boxes;
  std::vector<std::string> opened;  // the captions of the dialogs opened over the form

  void run() {
    quantities = {};
    const char* argv[] = {"compcalc"};
    setcommandline(1, argv);
    memorybackendhooks hooks;
    hooks.created = [this](HWND created) {
      if (mainform == nullptr) {
        mainform = created;
        return;
      }
      opened.push_back(created->text);
      open.push_back(created);
    };
    hooks.destroyed = [this](HWND gone) {
      open.erase(std::remove(open.begin(), open.end(), gone), open.end());
    };
    hooks.messagebox = [this](const shownmessagebox& box) { boxes.push_back(box); };
    hooks.idle = [this] {
      if (steps.empty()) return false;
      step next = steps.front();
      steps.pop_front();
      next(mainform, open.empty() ? mainform : open.back());
      return true;
    };
    useinmemorybackend(hooks);
    char commandline[] = "";
    WinMain(reinterpret_cast<HINSTANCE>(&moduletoken), nullptr, commandline, SW_SHOWDEFAULT);
    if (IsWindow(mainform)) DestroyWindow(mainform);
    setdialogbackend(nullptr);
  }

 private:
  HWND mainform = nullptr;
  std::vector<HWND> open;
};

void click(HWND dialog, int id) {
  clickcontrol(GetDlgItem(dialog, id));
}
void type(HWND dialog, int id, const char* text) {
  typeintocontrol(GetDlgItem(dialog, id), text);
}
// As the menu posts its command.
void choosechart(HWND mainform) {
  postoperatorinput(mainform, WM_COMMAND, idcharttool, 0);
}
void press(HWND dialog, WPARAM key) {
  HWND focus = dialog->focus;
  postoperatorinput(focus, WM_KEYDOWN, key, 0);
  postoperatorinput(focus, WM_KEYUP, key, 0);
}

// The worked example: bore 3.875, stroke 4.250 (rod 7.440), a flat top, 85cc.
void workedexample(HWND mainform) {
  click(mainform, idbore3875);
  click(mainform, idstroke4250);
  click(mainform, iddomevolume);
  click(mainform, idchamber85);
}

std::string clipboardtext() {
  std::string text;
  currentdialogbackend()->clipboardtext(&text);
  return text;
}

// "Corrected Compression Ratio = 9.60:1" gives "9.60": the figure after the label.
std::string figureafter(const std::string& results, const std::string& label,
                        const std::string& unit) {
  size_t at = results.find(label);
  if (at == std::string::npos) return "(none)";
  at += label.size();
  return results.substr(at, results.find(unit, at) - at);
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// ---- The table against the form ---------------------------------------------------------

// Copy Table, then the form itself with each degree typed into its intake closing field:
// every line is the form's own two figures at that degree.
TEST(intakechart, TheCopiedTableIsTheFormsOwnFiguresAtEveryDegree) {
  programrun program;
  std::string table;
  std::string before, after;
  program.steps = {
      [](HWND form, HWND) {
        workedexample(form);
        type(form, idintakeclose, "30");
      },
      [&](HWND form, HWND) {
        click(form, idcalculate);
        before = program.boxes.back().text;
        choosechart(form);
      },
      [](HWND, HWND chart) { click(chart, idcopytable); },
      [&](HWND form, HWND chart) {
        table = clipboardtext();
        click(chart, idclose);
        char field[64];
        GetDlgItemTextA(form, idintakeclose, field, sizeof field);
        EXPECT_STREQ(field, "30") << "the form's closing is put back";
      },
      [&](HWND form, HWND) {
        click(form, idcalculate);
        after = program.boxes.back().text;
      },
  };
  for (int degree = 10; degree <= 90; ++degree) {
    program.steps.push_back([degree](HWND form, HWND) {
      type(form, idintakeclose, std::to_string(degree).c_str());
      click(form, idcalculate);
    });
  }
  program.run();

  ASSERT_EQ(program.opened, std::vector<std::string>{chartcaption});
  EXPECT_EQ(after, before) << "the chart leaves the form's results as they were";
  const std::vector<std::string> rows = lines(table);
  ASSERT_EQ(rows.size(), 82u) << table;
  EXPECT_EQ(table.find('\r'), std::string::npos) << "lines end in LF alone off Windows";
  EXPECT_EQ(table.back(), '\n');
  EXPECT_EQ(rows[0], "Intake closing\tCorrected ratio\tCranking psi");
  ASSERT_EQ(program.boxes.size(), 2u + 81u);
  for (int degree = 10; degree <= 90; ++degree) {
    const std::string& results = program.boxes[static_cast<size_t>(degree - 10 + 2)].text;
    const std::string expected = std::to_string(degree) + "\t" +
                                 figureafter(results, "Corrected Compression Ratio = ", ":1") +
                                 "\t" + figureafter(results, "Cranking Compression = ", "psi");
    EXPECT_EQ(rows[static_cast<size_t>(degree - 10 + 1)], expected) << degree;
  }
}

// ---- The drawing ------------------------------------------------------------------------

std::vector<const drawingop*> opsof(const std::vector<drawingop>& drawing, drawingkind kind,
                                    COLORREF colour) {
  std::vector<const drawingop*> found;
  for (const drawingop& op : drawing)
    if (op.kind == kind && op.colour == colour) found.push_back(&op);
  return found;
}

const drawingop* curve(const std::vector<drawingop>& drawing, COLORREF colour) {
  for (const drawingop* op : opsof(drawing, drawingkind::line, colour))
    if (op->points.size() == 81) return op;
  return nullptr;
}

// The later the intake closes, the less of the stroke compresses: the engine's corrected
// ratio and cranking pressure never rise from one degree to the next, so neither curve
// climbs (screen y grows downwards) and each ends below where it starts.
void expectfalling(const drawingop& line) {
  for (size_t i = 1; i < line.points.size(); ++i) {
    EXPECT_GT(line.points[i].x, line.points[i - 1].x) << i;
    EXPECT_GE(line.points[i].y, line.points[i - 1].y) << i;
  }
  EXPECT_GT(line.points.back().y, line.points.front().y);
}

struct sizecase {
  const char* name;
  int width, height;  // the dialog's client area; 0 for the size it opens at
  bool chartdrawn;    // big enough for the axes and curves
};
std::ostream& operator<<(std::ostream& out, const sizecase& c) {
  return out << c.name;
}

const sizecase sizecases[] = {
    {"asopened", 0, 0, true},   {"large", 1400, 900, true}, {"wide", 1200, 260, true},
    {"narrow", 300, 500, true}, {"tiny", 90, 70, false},
};

class chartdrawing : public testing::TestWithParam<sizecase> {};

// At each size the chart fills the dialog above its buttons, both curves fall as the
// engine says, the form's closing is marked at its degree with its figures, and every
// text drawn lies wholly inside the control.
TEST_P(chartdrawing, FillsTheDialogAndDrawsEveryLabelInsideIt) {
  const sizecase& size = GetParam();
  programrun program;
  std::vector<drawingop> drawing;
  RECT chartrect{}, dialogrect{}, closerect{};
  int paintsbefore = 0, paintsafter = 0;
  program.steps = {
      [](HWND form, HWND) {
        workedexample(form);
        type(form, idintakeclose, "30");
        choosechart(form);
      },
      [&](HWND, HWND chart) {
        paintsbefore = paintcount(GetDlgItem(chart, idchart));
        if (size.width != 0) operatorresized(chart, size.width, size.height);
      },
      [&](HWND, HWND chart) {
        HWND control = GetDlgItem(chart, idchart);
        paintsafter = paintcount(control);
        drawing = lastdrawing(control);
        GetClientRect(chart, &dialogrect);
        GetWindowRect(control, &chartrect);
        GetWindowRect(GetDlgItem(chart, idclose), &closerect);
        click(chart, idclose);
      },
  };
  program.run();

  EXPECT_EQ(paintsbefore, 1) << "painted once as it opened";
  EXPECT_EQ(paintsafter, size.width != 0 ? 2 : 1) << "painted again at its new size";
  if (size.width != 0) {
    EXPECT_EQ(dialogrect.right, size.width);
  }
  // The margins either side alike, the buttons below it at the bottom right.
  EXPECT_EQ(chartrect.left, dialogrect.right - chartrect.right);
  EXPECT_EQ(dialogrect.right - closerect.right, chartrect.left);
  EXPECT_GT(closerect.top, chartrect.bottom);
  const RECT inside{0, 0, chartrect.right - chartrect.left, chartrect.bottom - chartrect.top};
  ASSERT_FALSE(drawing.empty());
  EXPECT_EQ(drawing.front().kind, drawingkind::fill) << "the background first";
  for (const drawingop& op : drawing) {
    if (op.kind != drawingkind::text) continue;
    EXPECT_TRUE(op.rect.left >= inside.left && op.rect.top >= inside.top &&
                op.rect.right <= inside.right && op.rect.bottom <= inside.bottom)
        << op.text;
  }
  const drawingop* corrected = curve(drawing, chartcorrected);
  const drawingop* cranking = curve(drawing, chartcranking);
  if (!size.chartdrawn) {
    EXPECT_EQ(corrected, nullptr);
    return;
  }
  ASSERT_NE(corrected, nullptr);
  ASSERT_NE(cranking, nullptr);
  expectfalling(*corrected);
  expectfalling(*cranking);
  // The marker at 30 degrees, the curves' 21st point, from the top of the plot down.
  const POINT at30 = corrected->points[20];
  bool marked = false;
  for (const drawingop* op : opsof(drawing, drawingkind::line, chartmarker))
    marked |= op->points.size() == 2 && op->points[0].x == at30.x && op->points[1].x == at30.x &&
              op->points[0].y < at30.y && op->points[1].y > at30.y;
  EXPECT_TRUE(marked);
  bool labelled = false;
  for (const drawingop* op : opsof(drawing, drawingkind::text, chartmarker))
    labelled |= op->text == "30.0 ABDC: 9.60:1, 207.2psi";
  EXPECT_TRUE(labelled);
}

INSTANTIATE_TEST_SUITE_P(sizes, chartdrawing, testing::ValuesIn(sizecases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a closing on the form there is nothing to mark; the curves are the same.
TEST(intakechart, AFormWithoutAClosingHasNoMarker) {
  programrun program;
  std::vector<drawingop> drawing;
  program.steps = {
      [](HWND form, HWND) {
        workedexample(form);
        choosechart(form);
      },
      [&](HWND, HWND chart) {
        drawing = lastdrawing(GetDlgItem(chart, idchart));
        click(chart, idclose);
      },
  };
  program.run();
  EXPECT_TRUE(opsof(drawing, drawingkind::line, chartmarker).empty());
  EXPECT_TRUE(opsof(drawing, drawingkind::text, chartmarker).empty());
  EXPECT_NE(curve(drawing, chartcorrected), nullptr);
  EXPECT_TRUE(program.boxes.empty());
}

// ---- What opens no chart ----------------------------------------------------------------

struct failurecase {
  const char* name;
  std::vector<std::pair<int, const char*>> typed;  // after the worked example
  std::vector<int> clicked;
  bool example;  // the worked example's options first
  const char* message;
};
std::ostream& operator<<(std::ostream& out, const failurecase& c) {
  return out << c.name;
}

const char nochart[] = "Enter a dome option, a chamber and the rod length for the chart";
const failurecase failurecases[] = {
    // The form's own checks come first, with the form's own messages.
    {"nobore", {}, {}, false, "You must specify a bore size"},
    {"closingbeyondlimits", {{idintakeclose, "95"}}, {}, true, "Invalid intake close timing"},
    {"rodtooshort",
     {{idintakeclose, "30"}, {idrodlength, "2"}},
     {},
     true,
     "Invalid Connecting Rod Length"},
    // A rod too short fails at the chart's own first degree when the form has no closing.
    {"rodtooshortwithoutclosing", {{idrodlength, "2"}}, {}, true, "Invalid Connecting Rod Length"},
    // What a chart needs.
    {"nodomeoption", {}, {idbore3875, idstroke4250, idchamber85}, false, nochart},
    {"nochamber", {}, {idbore3875, idstroke4250, iddomevolume}, false, nochart},
    {"norod", {{idintakeclose, "30"}, {idrodlength, ""}}, {}, true, nochart},
    {"norodnorclosing", {{idrodlength, ""}}, {}, true, nochart},
};

class chartfailure : public testing::TestWithParam<failurecase> {};

TEST_P(chartfailure, ShowsTheMessageOverTheFormAndOpensNoChart) {
  const failurecase& c = GetParam();
  programrun program;
  std::string closing = "unread";
  enginequantities pressed, failed;
  program.steps = {
      [&](HWND form, HWND) {
        if (c.example) workedexample(form);
        for (int id : c.clicked) click(form, id);
        for (const auto& field : c.typed) type(form, field.first, field.second);
        pressed = quantities;
        choosechart(form);
      },
      [&](HWND form, HWND) {
        char text[64];
        GetDlgItemTextA(form, idintakeclose, text, sizeof text);
        closing = text;
        failed = quantities;
      },
  };
  program.run();
  EXPECT_TRUE(program.opened.empty());
  ASSERT_EQ(program.boxes.size(), 1u);
  EXPECT_EQ(program.boxes[0].caption, "Error");
  EXPECT_EQ(program.boxes[0].text, c.message);
  EXPECT_EQ(program.boxes[0].type, static_cast<UINT>(MB_ICONERROR));
  std::string typedclosing;
  for (const auto& field : c.typed)
    if (field.first == idintakeclose) typedclosing = field.second;
  EXPECT_EQ(closing, typedclosing) << "the form's closing is as the operator left it";
  // An input the form refuses stops the one calculation it failed in before any result:
  // none of the results may come from another run of the form before it.
  if (std::string(c.message) != nochart) {
    EXPECT_EQ(failed.cubicinches, pressed.cubicinches);
    EXPECT_EQ(failed.compressionratio, pressed.compressionratio);
    EXPECT_STREQ(failed.answerstring, pressed.answerstring);
  }
}

INSTANTIATE_TEST_SUITE_P(failures, chartfailure, testing::ValuesIn(failurecases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Keys -------------------------------------------------------------------------------

struct keycase {
  const char* name;
  std::vector<WPARAM> keys;
  bool copied;  // the table is on the clipboard
  bool closed;
};
std::ostream& operator<<(std::ostream& out, const keycase& c) {
  return out << c.name;
}

const keycase keycases[] = {
    {"enter", {VK_RETURN}, true, false},  // Copy Table is the default button, and has the focus
    {"space", {VK_SPACE}, true, false},
    {"escape", {VK_ESCAPE}, false, true},
    {"tabspace", {VK_TAB, VK_SPACE}, false, true},              // Tab to Close, which Space presses
    {"tabtabenter", {VK_TAB, VK_TAB, VK_RETURN}, true, false},  // round to Copy Table
};

class chartkeys : public testing::TestWithParam<keycase> {};

TEST_P(chartkeys, CopyOrClose) {
  const keycase& c = GetParam();
  programrun program;
  bool openafter = false;
  std::string copied;
  program.steps = {[](HWND form, HWND) {
    workedexample(form);
    choosechart(form);
  }};
  for (WPARAM key : c.keys) program.steps.push_back([key](HWND, HWND top) { press(top, key); });
  program.steps.push_back([&](HWND form, HWND top) {
    openafter = top != form;
    copied = clipboardtext();
    if (openafter) click(top, idclose);
  });
  program.run();
  EXPECT_EQ(openafter, !c.closed);
  EXPECT_EQ(copied.rfind("Intake closing\t", 0) == 0, c.copied) << copied;
}

INSTANTIATE_TEST_SUITE_P(keys, chartkeys, testing::ValuesIn(keycases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
