// What a screen reader finds in the form, through Qt's accessibility interfaces: every
// control has a name it can speak, each field the name of its label or of its group and
// option, each radio button its group; the results and error boxes expose their text.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMessageBox>
#include <ostream>
#include <string>
#include <utility>

#include "form/ids.h"
#include "tests/user32/qt/modalboxes.h"
#include "tests/user32/qt/qtform.h"
#include "tests/user32/recorder.h"
#include "user32/backend.h"
#include "user32/qt/accessiblenames.h"
#include "user32/qt/qtbackend.h"
#include "user32/qt/windowbinding.h"

namespace {

// Qt creates and caches the interface and keeps ownership, so callers must not delete it. It is
// null when Qt has none for the object, which is why callers test it before use.
QAccessibleInterface* accessibleof(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// A missing interface gives a fixed text instead of a null dereference, so a comparison with an
// expected name fails with that text in its message. The name is read unless another kind of text
// is asked for.
std::string spoken(QObject* object, QAccessible::Text which = QAccessible::Name) {
  QAccessibleInterface* interface = accessibleof(object);
  return interface == nullptr ? std::string("(no interface)")
                              : interface->text(which).toStdString();
}

// ---- Captions as spoken ------------------------------------------------------------------

struct captioncase {
  // The name becomes part of the test's name, so it must be unique and made of letters and digits
  // only. The caption goes in as the dialog writes it, and spoken is what must come out.
  std::string name, caption, spoken;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const captioncase& c, std::ostream* out) {
  *out << c.name;
}

// A single & marks a mnemonic and vanishes, even at the end of the caption, while && stands for
// one & that is shown. A closing colon goes together with the space after it: "Bore size: "
// becomes "Bore size". The quote in 1" is kept.
const captioncase captioncases[] = {
    {"plain", "3.498", "3.498"},
    {"colon", "Other:", "Other"},
    {"colonandspace", "Bore size: ", "Bore size"},
    {"mnemonic", "E&xit", "Exit"},
    {"shownampersand", "Nuts && Bolts", "Nuts & Bolts"},
    {"trailingmnemonic", "Odd&", "Odd"},
    {"quote", "1\" down volume:", "1\" down volume"},
    {"empty", "", ""},
};

class spokencaptions : public ::testing::TestWithParam<captioncase> {};

TEST_P(spokencaptions, dropmnemonicsandtheclosingcolon) {
  EXPECT_EQ(spokencaption(GetParam().caption), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(captions, spokencaptions, ::testing::ValuesIn(captioncases),
                         [](const auto& info) { return info.param.name; });

// Nested boxes: a control is of the innermost box around it; one outside every box has no
// group, and a field after an option outside every box is named by the option alone.
TEST(accessiblenames, comefromtheinnermostgroupboxandtherowbefore) {
  // Every control made by row has the same id, 0, so the lookups below go by position in controls,
  // counted from 0.
  dialogtemplate source{};
  auto row = [](controlkind kind, const char* caption, int x, int y, int width, int height) {
    return controltemplate{0, kind, caption, x, y, width, height, false, true, false};
  };
  // Outer spans x 0 to 200 and y 0 to 100, Inner x 10 to 110 and y 10 to 60. Controls 2 and 3 lie
  // in both boxes, 4 and 5 start at x 300 and beyond, outside both, and 6 at (120, 70) is past
  // Inner's edges but still within Outer. The order counts too: each option comes directly before
  // its field.
  source.controls = {
      row(controlkind::groupbox, "Outer", 0, 0, 200, 100),
      row(controlkind::groupbox, "Inner", 10, 10, 100, 50),
      row(controlkind::radiobutton, "Other:", 20, 20, 30, 10),
      row(controlkind::edit, "", 55, 20, 20, 10),
      row(controlkind::radiobutton, "Free:", 300, 20, 30, 10),
      row(controlkind::edit, "", 335, 20, 20, 10),
      row(controlkind::edit, "", 120, 70, 20, 10),
  };
  EXPECT_EQ(groupof(source, 2), "Inner");
  // A group box is not its own group: Inner answers with the box around it.
  EXPECT_EQ(groupof(source, 1), "Outer");
  EXPECT_EQ(groupof(source, 4), "");
  // After a group the option's caption loses its capital as well as its colon, so "Other:" is
  // spoken "other". Standing alone, "Free:" keeps its capital.
  EXPECT_EQ(accessiblename(source, 3), "Inner, other");
  EXPECT_EQ(accessiblename(source, 5), "Free");
  EXPECT_EQ(accessiblename(source, 6), "Outer") << "a field after another: its group";
  EXPECT_EQ(accessiblename(source, 2), "") << "a radio button is spoken by its caption";
}

// ---- The form ------------------------------------------------------------------------------

struct fieldcase {
  std::string test;
  int id;
  std::string name;
};
void PrintTo(const fieldcase& c, std::ostream* out) {
  *out << c.test;
}

// Names with a comma join the group and the option before the field. The last four rows expect a
// single name with no group in front.
const fieldcase fieldcases[] = {
    {"boreother", idborefield, "Bore, other"},
    {"strokeother", idstrokefield, "Stroke, other"},
    {"domevolume", iddomefield, "Piston Dome, dome volume"},
    {"inchdownvolume", idinchdownfield, "Piston Dome, 1\" down volume"},
    {"chamberother", idchamberfield, "Chamber, other"},
    {"belowdeck", idheightbelowfield, "Piston Height, below deck"},
    {"abovedeck", idheightabovefield, "Piston Height, above deck"},
    {"gasketbore", idgasketbore, "Bore size"},
    {"gasketthickness", idgasketthickness, "Thickness"},
    {"intakeclose", idintakeclose, "Intake Valve .053 Close Timing"},
    {"rodlength", idrodlength, "Connecting Rod Length"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one qtform already has.
class accessiblefield : public qtform, public ::testing::WithParamInterface<fieldcase> {};

TEST_P(accessiblefield, IsNamedForItsLabelOrItsGroupAndOption) {
  QAccessibleInterface* field = accessibleof(control(GetParam().id));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->role(), QAccessible::EditableText);
  EXPECT_EQ(field->text(QAccessible::Name).toStdString(), GetParam().name);
  // The expected state is taken from the widget itself, so the check holds for enabled and
  // disabled fields alike, and a disabled field must still have its name.
  EXPECT_EQ(field->state().disabled, !control(GetParam().id)->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(form, accessiblefield, ::testing::ValuesIn(fieldcases),
                         [](const auto& info) { return info.param.test; });

TEST_F(qtform, EveryControlHasANameToSpeak) {
  // A record without a widget ends the test at once, as there is nothing to ask. A control with an
  // empty name is only noted, so one run lists them all.
  for (HWND record : dialog->children) {
    QWidget* widget = viewof(record);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(spoken(widget).empty())
        << "control " << record->id << " \"" << record->text << "\"";
  }
  EXPECT_EQ(spoken(window()), "Engine Compression Calculator");
}

// The group is carried by the description, apart from the name, and the name keeps the caption's
// colon: "Other:" here, where the field beside it is "Bore, other".
TEST_F(qtform, RadioButtonsTellTheirGroup) {
  struct option {
    int id;
    const char *name, *group;
  };
  for (const option each :
       {option{idbore3498, "3.498", "Bore"}, option{idboreother, "Other:", "Bore"},
        option{idstroke4625, "4.625", "Stroke"},
        option{idinchdownvolume, "1\" down volume:", "Piston Dome"},
        option{idchamber62, "62cc (XB)", "Chamber"},
        option{idheightzero, "Zero", "Piston Height"}}) {
    SCOPED_TRACE(each.id);
    QAccessibleInterface* button = accessibleof(control(each.id));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::RadioButton);
    EXPECT_EQ(button->text(QAccessible::Name).toStdString(), each.name);
    EXPECT_EQ(button->text(QAccessible::Description).toStdString(), each.group);
  }
}

// A screen reader chooses a radio button by its action, as a click: the layer checks it.
TEST_F(qtform, ARadioButtonsActionChoosesIt) {
  QAccessibleInterface* button = accessibleof(control(idboreother));
  ASSERT_NE(button, nullptr);
  ASSERT_NE(button->actionInterface(), nullptr);
  EXPECT_TRUE(button->state().checkable);
  EXPECT_FALSE(button->state().checked);
  ASSERT_TRUE(button->actionInterface()->actionNames().contains(
      QAccessibleActionInterface::toggleAction()));
  // The outcome is checked on both sides after deliver(): IsDlgButtonChecked asks the dialog, and
  // state() is fetched anew from Qt because it returns a copy.
  button->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  deliver();
  EXPECT_EQ(IsDlgButtonChecked(dialog, idboreother), static_cast<UINT>(BST_CHECKED));
  EXPECT_TRUE(button->state().checked);
}

// ---- The boxes ---------------------------------------------------------------------------

struct boxcase {
  std::string name;
  const char *caption, *text;
  UINT type;
};
void PrintTo(const boxcase& c, std::ostream* out) {
  *out << c.name;
}

// MB_ICONERROR sets no button bits, which is the same as MB_OK, so the default OK answer finds its
// button in both cases.
const boxcase boxcases[] = {
    {"results", "Calculation Results",
     "Single Cylinder Displacement = 50.12ci (821.34cc)\n"
     "Twin   Cylinder Displacement = 100.24ci (1642.68cc)\n"
     "Static Compression Ratio = 10.05:1",
     MB_OK},
    {"error", "Error", "Invalid gasket thickness", MB_ICONERROR},
};

class accessiblebox : public qtform, public ::testing::WithParamInterface<boxcase> {};

TEST_P(accessiblebox, ExposesItsCaptionAndText) {
  const boxcase& c = GetParam();
  // These starting values match no expectation, so a box that never appears, or has no interface,
  // fails the checks after the call.
  QAccessible::Role role = QAccessible::NoRole;
  std::string name, value, shown;
  seenbox seen;
  // Armed first because MessageBoxA returns only once the box is closed. The lambda runs from the
  // box's own event loop, while the locals it captures by reference are still alive, and copies
  // the texts out before the box goes.
  answernextbox(&seen, [&](QMessageBox* box) {
    QAccessibleInterface* alert = accessibleof(box);
    if (alert == nullptr) return;
    role = alert->role();
    name = alert->text(QAccessible::Name).toStdString();
    value = alert->text(QAccessible::Value).toStdString();
    // The text must also be reachable as a child of its own. If several children are static text,
    // the last one is kept.
    for (int index = 0; index < alert->childCount(); ++index) {
      QAccessibleInterface* child = alert->child(index);
      if (child != nullptr && child->role() == QAccessible::StaticText) {
        shown = child->text(QAccessible::Name).toStdString();
      }
    }
  });
  MessageBoxA(dialog, c.text, c.caption, c.type);
  EXPECT_EQ(role, QAccessible::AlertMessage);
  EXPECT_EQ(name, c.caption);
  EXPECT_EQ(value, c.text);
  EXPECT_EQ(shown, c.text) << "the text a reader walks to";
}

INSTANTIATE_TEST_SUITE_P(form, accessiblebox, ::testing::ValuesIn(boxcases),
                         [](const auto& info) { return info.param.name; });

}  // namespace

// The Tools dialogs of builds and millimetres: every control has a name to speak, each
// metric field its label's.
namespace {

class tooldialognames : public ::testing::TestWithParam<int> {
 protected:
  // Runs even when an ASSERT has ended the test early; IsWindow then skips a dialog that was never
  // made. The window goes before the classes, and each case registers compareclass again.
  void TearDown() override {
    if (IsWindow(tool)) DestroyWindow(tool);
    forgetwindowclasses();
  }
  HWND tool = nullptr;
};

TEST_P(tooldialognames, EveryControlHasANameToSpeak) {
  useqtbackend();
  // Registered before the dialog is created, since under Win32 creation fails when a control's
  // class is unknown. It is done for each of the tools, whichever one is under test.
  WNDCLASSA table{};
  table.lpfnWndProc = DefWindowProcA;
  table.hInstance = testinstance();
  table.lpszClassName = compareclass;
  RegisterClassA(&table);
  tool = CreateDialogParamA(testinstance(), MAKEINTRESOURCEA(GetParam()), nullptr,
                            recordingprocedure, 0);
  ASSERT_NE(tool, nullptr);
  // The sheet's text is the program's to write when it opens.
  if (GetParam() == idsheettool) SetDlgItemTextA(tool, idsheettext, "Build: not saved");
  for (HWND record : tool->children) {
    QWidget* widget = viewof(record);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(spoken(widget).empty())
        << "control " << record->id << " \"" << record->text << "\"";
  }
  // The exact names below belong to the metric tool alone; for the other tools the test ends here,
  // having passed on non-empty names. The unit is part of the name, so a reader says which measure
  // the field expects.
  if (GetParam() != idmetrictool) return;
  const std::pair<int, const char*> fields[] = {{idmetricbore, "Bore (mm)"},
                                                {idmetricstroke, "Stroke (mm)"},
                                                {idmetricrod, "Rod length (mm)"},
                                                {idmetricheight, "Piston height (mm)"},
                                                {idmetricgasketbore, "Gasket bore (mm)"},
                                                {idmetricthickness, "Gasket thickness (mm)"}};
  for (const auto& field : fields)
    EXPECT_EQ(spoken(widgetof(tool, field.first)), field.second) << field.first;
}

// The numeric id serves as the test's name, so the ids must differ from one another.
INSTANTIATE_TEST_SUITE_P(tools, tooldialognames,
                         ::testing::Values(idmetrictool, idsheettool, idcomparetool),
                         [](const auto& info) { return std::to_string(info.param); });

}  // namespace
