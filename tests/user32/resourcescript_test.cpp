// Reading a resource script: what each statement gives, what its defines and includes give,
// and the clear refusal, naming the line, of anything our strict format does not hold.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "user32/resourcescript/dialogtemplate.h"

namespace {

// A dialog around one control line; the control is on line 4.
std::string dialogwith(const std::string& controlline) {
  return "1 DIALOGEX 0, 0, 100, 50\nFONT 8, \"MS Sans Serif\"\nBEGIN\n" + controlline + "\nEND\n";
}

// A menu around one line inside its popup; that line is line 5.
std::string menuwith(const std::string& itemline) {
  return "M MENU\nBEGIN\nPOPUP \"&File\"\nBEGIN\n" + itemline + "\nEND\nEND\n";
}

// ---- What a control statement gives -------------------------------------------------

struct controlcase {
  // Becomes the last part of the test's name, so it must be unique within the table and hold only
  // letters, digits and underscores, as GoogleTest requires.
  const char* name;
  // The statement as the script holds it, without a line break; dialogwith adds the lines around
  // it.
  std::string line;
  controlkind kind;
  std::string caption;
  // Given by position in each row, in this order. For WS_TABSTOP | WS_DISABLED on a CONTROL the
  // row reads false, true, true: no group, a tab stop, disabled.
  bool groupstart, tabstop, disabled;
};
// GoogleTest prints a failing parameter through this operator; without it the report would show
// the raw bytes of the struct. It has to stand in the namespace of controlcase to be found.
std::ostream& operator<<(std::ostream& out, const controlcase& c) {
  return out << c.line;
}

// Every row starts from what its statement sets by itself and then applies the style list. LTEXT
// starts a group unasked, so NOT WS_GROUP turns true into false, while AUTORADIOBUTTON is a tab
// stop but needs WS_GROUP to start a group. CONTROL sets neither flag by itself. Mind the two
// levels of quoting: \"1\"\" down volume:\" in C++ is "1"" down volume:" in the script, and the
// caption is then 1" down volume: with a single quote mark.
const controlcase controlcases[] = {
    // Each statement's own styles, as windres gives them.
    {"groupbox", "GROUPBOX \"Bore\", 103, 4, 4, 128, 90", controlkind::groupbox, "Bore", false,
     false, false},
    {"radio", "AUTORADIOBUTTON \"3.498\", 200, 20, 15, 40, 16", controlkind::radiobutton, "3.498",
     false, true, false},
    {"edit", "EDITTEXT 209, 55, 78, 25, 10", controlkind::edit, "", false, true, false},
    {"label", "LTEXT \"Bore size:\", 104, 1, 2, 3, 4", controlkind::label, "Bore size:", true,
     false, false},
    {"pushbutton", "PUSHBUTTON \"Go\", 3, 1, 2, 3, 4", controlkind::pushbutton, "Go", false, true,
     false},
    {"defpushbutton", "DEFPUSHBUTTON \"Go\", 1, 1, 2, 3, 4", controlkind::defpushbutton, "Go",
     false, true, false},
    // Styles added and taken away.
    {"groupstart", "AUTORADIOBUTTON \"a\", 200, 1, 2, 3, 4, WS_GROUP | WS_TABSTOP",
     controlkind::radiobutton, "a", true, true, false},
    {"disabled", "EDITTEXT 209, 1, 2, 3, 4, WS_DISABLED", controlkind::edit, "", false, true, true},
    {"notabstop", "EDITTEXT 209, 1, 2, 3, 4, NOT WS_TABSTOP", controlkind::edit, "", false, false,
     false},
    {"nogroup", "LTEXT \"a\", 104, 1, 2, 3, 4, NOT WS_GROUP", controlkind::label, "a", false, false,
     false},
    // Captions: a doubled quote is one quote; spaces and other marks are kept.
    {"inchsign", "AUTORADIOBUTTON \"1\"\" down volume:\", 402, 1, 2, 3, 4",
     controlkind::radiobutton, "1\" down volume:", false, true, false},
    {"spaces", "LTEXT \"a    b      c\", 104, 1, 2, 3, 4", controlkind::label, "a    b      c",
     true, false, false},
    {"commentafter", "LTEXT \"a // b\", 104, 1, 2, 3, 4 // a note", controlkind::label, "a // b",
     true, false, false},
    {"empty", "LTEXT \"\", 104, 1, 2, 3, 4", controlkind::label, "", true, false, false},
    // A control of a class the program registers: only the styles given.
    {"custom", "CONTROL \"\", 1501, \"Chart\", WS_GROUP, 7, 7, 306, 176", controlkind::custom,
     "", true, false, false},
    {"customstyles", "CONTROL \"c\", 5, \"Chart\", WS_TABSTOP | WS_DISABLED, 1, 2, 3, 4",
     controlkind::custom, "c", false, true, true},
};

// Holds no state; it only ties the tests below to controlcase as their parameter, so each row runs
// as a test of its own and one failing row does not stop the others.
class controlstatement : public testing::TestWithParam<controlcase> {};

TEST_P(controlstatement, GivesTheKindCaptionAndFlags) {
  const controlcase& c = GetParam();
  std::vector<dialogtemplate> dialogs;
  std::string error;
  // The ASSERT lines end the test at once, which keeps the indexing below from reaching into an
  // empty vector. On a refusal the parser's own message is printed.
  ASSERT_TRUE(parseresourcescript(dialogwith(c.line), &dialogs, &error)) << error;
  ASSERT_EQ(dialogs.size(), 1u);
  // Exactly one, so a statement that was skipped or read twice fails here and not as a puzzling
  // mismatch of fields.
  ASSERT_EQ(dialogs[0].controls.size(), 1u);
  const controltemplate& got = dialogs[0].controls[0];
  EXPECT_EQ(got.kind, c.kind);
  EXPECT_EQ(got.caption, c.caption);
  EXPECT_EQ(got.groupstart, c.groupstart);
  EXPECT_EQ(got.tabstop, c.tabstop);
  EXPECT_EQ(got.disabled, c.disabled);
  // The table has no column for the class, because its custom rows all name "Chart". A new custom
  // row with another class needs this line changed. For the built-in kinds the name must stay
  // empty.
  EXPECT_EQ(got.classname, c.kind == controlkind::custom ? "Chart" : "");
}

// Without the function at the end GoogleTest would number the cases; with it a test is called, for
// example, statements/controlstatement.GivesTheKindCaptionAndFlags/groupbox, which a filter can
// pick out.
INSTANTIATE_TEST_SUITE_P(statements, controlstatement, testing::ValuesIn(controlcases),
                         [](const testing::TestParamInfo<controlcase>& info) {
                           return std::string(info.param.name);
                         });

// One script with everything mixed, where the tables below and above take one feature at a time:
// two dialogs, a menu between them, and lines that must be passed over without yielding a dialog
// or an error.
TEST(resourcescript, ReadsSeveralDialogsTheirMenusAndSkipsWhatIsNotARule) {
  // Lines end in \r\n here, while the helper functions use \n alone, so both line endings are
  // covered. The last END is closed by the end of the text itself and must still count.
  const std::string script =
      "// a comment line\r\n"
      "#include <windows.h>\r\n"
      "#define UNUSED 1\r\n"
      "\r\n"
      "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_UK\r\n"
      "7 DIALOGEX 1, 2, 0x10, 20\r\n"
      "STYLE DS_CENTER | WS_POPUP\r\n"
      "EXSTYLE WS_EX_CLIENTEDGE\r\n"
      "CAPTION \"Seven\"\r\n"
      "MENU IDR_MENU1\r\n"
      "FONT 9, \"Face\", 400, 0, 0x0\r\n"
      "BEGIN\r\n"
      "    LTEXT \"x\", 104, 1, 2, 3, 4\r\n"
      "END\r\n"
      "IDR_MENU1 MENU\r\n"
      "BEGIN\r\n"
      "    POPUP \"&File\"\r\n"
      "    BEGIN\r\n"
      "        MENUITEM \"E&xit\", 2\r\n"
      "    END\r\n"
      "END\r\n"
      "8 DIALOGEX 0, 0, 5, 5\r\n"
      "FONT 8, \"Other\"\r\n"
      "BEGIN\r\n"
      "END";  // no final line break
  std::vector<dialogtemplate> dialogs;
  std::string error;
  ASSERT_TRUE(parseresourcescript(script, &dialogs, &error)) << error;
  // The comment, the include, the unused define, LANGUAGE and the menu add no entry. The dialogs
  // come in the order of the script, which the indexes below rely on.
  ASSERT_EQ(dialogs.size(), 2u);
  const dialogtemplate& seven = dialogs[0];
  EXPECT_EQ(seven.id, 7);
  EXPECT_EQ(seven.x, 1);
  EXPECT_EQ(seven.y, 2);
  // Written 0x10 in the script: a hexadecimal number is taken in the frame as well as in a define.
  EXPECT_EQ(seven.width, 16);
  EXPECT_EQ(seven.height, 20);
  EXPECT_EQ(seven.caption, "Seven");
  EXPECT_EQ(seven.fontface, "Face");
  EXPECT_EQ(seven.fontpoints, 9);
  EXPECT_TRUE(seven.centred);
  // The names are kept as text in the order given, DS_CENTER included although it also sets
  // centred. The name from the EXSTYLE line must not turn up in this list.
  EXPECT_EQ(seven.styles, (std::vector<std::string>{"DS_CENTER", "WS_POPUP"}));
  ASSERT_EQ(seven.menu.size(), 1u);  // resolved though the menu comes after the dialog
  EXPECT_EQ(seven.menu[0].items[0].command, 2);
  EXPECT_EQ(dialogs[1].id, 8);
  EXPECT_FALSE(dialogs[1].centred);
  EXPECT_TRUE(dialogs[1].controls.empty());
  // A menu belongs only to the dialog whose MENU line names it. Dialog 8 has no such line, so it
  // gets none even though the script defines one before it.
  EXPECT_TRUE(dialogs[1].menu.empty());
}

// ---- Defines and includes -------------------------------------------------------------

// A header the cases include, as the program hands over form/ids.h.
const resourceinclude idsheader{"form/x.h",
                                "// ids\n#pragma once\n#define idx 300\n#define title \"Head\"\n"};

// A dialog named dialogid with the caption, around one label of the id and caption, after
// the preprocessor lines given.
std::string formafter(const std::string& lines, const std::string& dialogid,
                      const std::string& caption, const std::string& id,
                      const std::string& labelcaption) {
  // All the texts go in as they are, so the caller decides between a literal and a name: "\"F\""
  // puts a quoted caption in the script, while "title" puts a bare word that a define must
  // resolve. The lines must end with a line break, or the dialog's header would run on from the
  // last directive.
  return lines + dialogid + " DIALOGEX 0, 0, 100, 50\nCAPTION " + caption +
         "\nFONT 8, \"MS Sans Serif\"\nBEGIN\nLTEXT " + labelcaption + ", " + id +
         ", 1, 2, 3, 4\nEND\n";
}

// What the form after the lines gives: "dialogid caption: labelid labelcaption".
std::string formsummary(const std::vector<dialogtemplate>& dialogs) {
  // Any other shape gives a sentence in place of a summary, so the comparison fails with something
  // readable and nothing missing is indexed. For a good form with "#define idx 209" the result is
  // "1 F: 209 a": dialog id, caption, label id, label caption.
  if (dialogs.size() != 1 || dialogs[0].controls.size() != 1) return "not one dialog of one label";
  const dialogtemplate& d = dialogs[0];
  return std::to_string(d.id) + " " + d.caption + ": " + std::to_string(d.controls[0].id) + " " +
         d.controls[0].caption;
}

struct definecase {
  const char* name;
  std::string script;
  std::string summary;  // as formsummary gives it
  // The headers handed to the parser, each a name and its text. Rows that include nothing leave it
  // out and get the empty list.
  resourceincludes includes = {};
};
// Shows the whole script in a failure report, so the case can be read without looking up its row.
std::ostream& operator<<(std::ostream& out, const definecase& c) {
  return out << c.script;
}

// A name may stand for another defined earlier: b is a, a is 5, so the label's id is 5. Repeating
// a define with the same value is accepted, while another value is refused further down. In
// "nestedheader" the inner header must be in the list too, as outer.h only names it.
// "angleskipped" hands over no headers at all, so it would fail if <form/x.h> were looked for.
const definecase definecases[] = {
    // Names for numbers and texts, wherever a statement takes one.
    {"defineasid", formafter("#define idx 209\n", "1", "\"F\"", "idx", "\"a\""), "1 F: 209 a"},
    {"defineasdialogid", formafter("#define iddlg 102\n", "iddlg", "\"F\"", "104", "\"a\""),
     "102 F: 104 a"},
    {"stringascaption", formafter("#define title \"Engine\"\n", "1", "title", "104", "\"a\""),
     "1 Engine: 104 a"},
    {"stringaslabel", formafter("#define title \"Engine\"\n", "1", "\"F\"", "104", "title"),
     "1 F: 104 Engine"},
    {"hexadecimal", formafter("#define idx 0x10\n", "1", "\"F\"", "idx", "\"a\""), "1 F: 16 a"},
    {"definedasname", formafter("#define a 5\n#define b a\n", "1", "\"F\"", "b", "\"a\""),
     "1 F: 5 a"},
    {"sameagain", formafter("#define a 5\n#define a 5\n", "1", "\"F\"", "a", "\"a\""), "1 F: 5 a"},
    {"commentandspaces", formafter("  #  define a 5 // five\n", "1", "\"F\"", "a", "\"a\""),
     "1 F: 5 a"},
    // A quoted include is one handed over; an angled one is the system's and skipped.
    {"fromheader",
     formafter("#include \"form/x.h\"\n", "1", "title", "idx", "\"a\""),
     "1 Head: 300 a",
     {idsheader}},
    {"nestedheader",
     formafter("#include \"outer.h\"\n", "1", "title", "idx", "\"a\""),
     "1 Head: 300 a",
     {{"outer.h", "#include \"form/x.h\"\n"}, idsheader}},
    {"angleskipped",
     formafter("#include <windows.h>\n#include <form/x.h>\n", "1", "\"F\"", "104", "\"a\""),
     "1 F: 104 a"},
};

class definedname : public testing::TestWithParam<definecase> {};

TEST_P(definedname, StandsForItsValue) {
  const definecase& c = GetParam();
  std::vector<dialogtemplate> dialogs;
  std::string error;
  // The only table so far whose cases pass their headers along; a quoted include is looked up in
  // this list by the name in the script.
  ASSERT_TRUE(parseresourcescript(c.script, &dialogs, &error, c.includes)) << error;
  EXPECT_EQ(formsummary(dialogs), c.summary);
}

INSTANTIATE_TEST_SUITE_P(defines, definedname, testing::ValuesIn(definecases),
                         [](const testing::TestParamInfo<definecase>& info) {
                           return std::string(info.param.name);
                         });

// A menu named by a define is found from the dialog's MENU line, which names it the same.
TEST(resourcescript, MenuNamedAndCommandedByDefines) {
  // Here the menu comes before the dialog that names it, the reverse of the order in the large
  // script above, so both orders are held to work. The item's command goes through a define as
  // well and must come out as 2.
  const std::string script =
      "#define idmenu 105\n#define idexit 2\n"
      "idmenu MENU\nBEGIN\nPOPUP \"&File\"\nBEGIN\nMENUITEM \"E&xit\", idexit\nEND\nEND\n"
      "1 DIALOGEX 0, 0, 1, 1\nMENU idmenu\nFONT 8, \"F\"\nBEGIN\nEND\n";
  std::vector<dialogtemplate> dialogs;
  std::string error;
  ASSERT_TRUE(parseresourcescript(script, &dialogs, &error)) << error;
  ASSERT_EQ(dialogs.size(), 1u);
  ASSERT_EQ(dialogs[0].menu.size(), 1u);
  ASSERT_EQ(dialogs[0].menu[0].items.size(), 1u);
  EXPECT_EQ(dialogs[0].menu[0].items[0].command, 2);
}

// A menu item's shortcut follows a tab, written \t as windres reads it.
TEST(resourcescript, MenuItemTabBeforeItsShortcut) {
  // The C++ source doubles the backslash, so the script holds a backslash and a t, two characters,
  // and the parser has to make one tab of them. The std::string in the middle is needed because
  // two plain literals cannot be added with +.
  const std::string script = "1 DIALOGEX 0, 0, 1, 1\nMENU 7\nFONT 8, \"F\"\nBEGIN\nEND\n" +
                             std::string("7 MENU\nBEGIN\nPOPUP \"&File\"\nBEGIN\n") +
                             "MENUITEM \"&Open\\tCtrl+O\", 5\nEND\nEND\n";
  std::vector<dialogtemplate> dialogs;
  std::string error;
  ASSERT_TRUE(parseresourcescript(script, &dialogs, &error)) << error;
  ASSERT_EQ(dialogs.size(), 1u);
  ASSERT_EQ(dialogs[0].menu.size(), 1u);
  ASSERT_EQ(dialogs[0].menu[0].items.size(), 1u);
  // In this literal \t is a real tab, so a caption that still held the backslash and the t would
  // differ. The ampersand stays in the caption.
  EXPECT_EQ(dialogs[0].menu[0].items[0].caption, "&Open\tCtrl+O");
}

// ---- Refusals -----------------------------------------------------------------------

struct refusalcase {
  const char* name;
  std::string script;
  std::string message;  // a part of the error
  resourceincludes includes = {};
};
std::ostream& operator<<(std::ostream& out, const refusalcase& c) {
  return out << c.script;
}

const refusalcase refusalcases[] = {
    // Control lines (line 4).
    {"unknowncontrol", dialogwith("CHECKBOX \"a\", 5, 1, 2, 3, 4"),
     "line 4: CHECKBOX is not a control statement"},
    {"autoscroll", dialogwith("EDITTEXT 700, 1, 2, 3, 4, ES_AUTOHSCROLL"),
     "line 4: ES_AUTOHSCROLL is not a control style"},
    {"numericstyle", dialogwith("EDITTEXT 700, 1, 2, 3, 4, 0x80"), "line 4: expected a style name"},
    {"missingheight", dialogwith("LTEXT \"a\", 104, 1, 2, 3"),
     "line 4: expected a comma at the end"},
    {"missingcaption", dialogwith("LTEXT 104, 1, 2, 3, 4"), "line 4: expected a caption"},
    {"captionforedit", dialogwith("EDITTEXT \"a\", 700, 1, 2, 3, 4"), "line 4: expected an id"},
    {"extratoken", dialogwith("LTEXT \"a\", 104, 1, 2, 3, 4 WS_GROUP"),
     "line 4: unexpected 'WS_GROUP'"},
    {"expression", dialogwith("LTEXT \"a\", 104, 1+1, 2, 3, 4"),
     "line 4: unexpected character '+'"},
    {"negativesize", dialogwith("LTEXT \"a\", 104, 1, 2, -3, 4"), "line 4: a negative width"},
    {"numbertoolarge", dialogwith("LTEXT \"a\", 104, 1, 2, 70000, 4"), "line 4: the number 70000"},
    {"hextoolarge", dialogwith("LTEXT \"a\", 104, 1, 2, 0x123456789, 4"), "line 4: the number"},
    {"malformednumber", dialogwith("LTEXT \"a\", 104, 12ab, 2, 3, 4"),
     "line 4: a malformed number"},
    {"unclosedtext", dialogwith("LTEXT \"a, 104, 1, 2, 3, 4"),
     "line 4: a text without its closing double quote"},
    {"backslash", dialogwith("LTEXT \"1\\\" down\", 104, 1, 2, 3, 4"), "line 4: a backslash"},
    {"backslashnottab", dialogwith("LTEXT \"a\\n\", 104, 1, 2, 3, 4"), "line 4: a backslash"},
    {"braces", dialogwith("{"), "line 4: unexpected character '{'"},
    {"nestedblock", dialogwith("BEGIN"), "line 4: BEGIN is not a control statement"},
    {"customwithoutclass", dialogwith("CONTROL \"\", 5, WS_GROUP, 1, 2, 3, 4"),
     "line 4: expected a window class"},
    {"customemptyclass", dialogwith("CONTROL \"\", 5, \"\", WS_GROUP, 1, 2, 3, 4"),
     "line 4: a window class with no name"},
    {"customnumericstyle", dialogwith("CONTROL \"\", 5, \"Chart\", 0x10, 1, 2, 3, 4"),
     "line 4: expected a style name"},
    // The dialog's own statements.
    {"noend", "1 DIALOGEX 0, 0, 1, 1\nFONT 8, \"F\"\nBEGIN\nLTEXT \"a\", 104, 1, 2, 3, 4\n",
     "line 1: the dialog that starts here has no END"},
    {"nobegin", "1 DIALOGEX 0, 0, 1, 1\nFONT 8, \"F\"\n", "line 1: expected BEGIN"},
    {"nofont", "1 DIALOGEX 0, 0, 1, 1\nBEGIN\nEND\n", "line 1: the dialog has no FONT"},
    {"fontofnosize", "1 DIALOGEX 0, 0, 1, 1\nFONT 0, \"F\"\nBEGIN\nEND\n",
     "line 2: a font size of no points"},
    {"unknowndialogstatement", "1 DIALOGEX 0, 0, 1, 1\nCLASS \"x\"\nBEGIN\nEND\n",
     "line 2: CLASS is not a dialog statement"},
    {"extendedstyleasstyle", "1 DIALOGEX 0, 0, 1, 1\nSTYLE WS_EX_CLIENTEDGE\n",
     "line 2: WS_EX_CLIENTEDGE is not a STYLE name"},
    {"styleasextended", "1 DIALOGEX 0, 0, 1, 1\nEXSTYLE WS_POPUP\n",
     "line 2: WS_POPUP is not a EXSTYLE name"},
    {"styletwice", "1 DIALOGEX 0, 0, 1, 1\nSTYLE WS_POPUP\nSTYLE WS_CAPTION\n",
     "line 3: STYLE given twice"},
    {"shortframe", "1 DIALOGEX 0, 0, 1\n", "line 1: expected a comma at the end"},
    {"nameddialog", "MAIN DIALOGEX 0, 0, 1, 1\n", "line 1: a dialog is named by a number"},
    {"plaindialog", "1 DIALOG 0, 0, 1, 1\n", "line 1: DIALOG is not a resource type"},
    {"twice", dialogwith("") + dialogwith(""), "line 6: dialog 1 is defined twice"},
    {"missingmenu", "1 DIALOGEX 0, 0, 1, 1\nMENU NONE\nFONT 8, \"F\"\nBEGIN\nEND\n",
     "names the menu NONE, which the script does not define"},
    // Top level and menus.
    {"stringtable", "STRINGTABLE\nBEGIN\nEND\n", "line 1: not a statement our layer reads"},
    {"acceleratorswithoutblock", "A ACCELERATORS\n", "line 1: expected BEGIN after ACCELERATORS"},
    {"language", "LANGUAGE LANG_ENGLISH\n", "line 1: expected a comma at the end"},
    {"nestedpopup", menuwith("POPUP \"&Inner\""), "line 5: POPUP is not a menu statement"},
    {"separatorwithcommand", menuwith("MENUITEM SEPARATOR, 5"), "line 5: unexpected ','"},
    {"separatorcaption", menuwith("MENUITEM \"SEPARATOR\""), "line 5: expected a comma"},
    {"itemwithoutcommand", menuwith("MENUITEM \"E&xit\""), "line 5: expected a comma at the end"},
    {"itemoutsidepopup", "M MENU\nBEGIN\nMENUITEM \"E&xit\", 2\nEND\n",
     "line 3: expected POPUP in the menu"},
    {"menutwice", menuwith("MENUITEM \"a\", 1") + menuwith("MENUITEM \"a\", 1"),
     "line 8: the menu M is defined twice"},
    {"menunoend", "M MENU\nBEGIN\nPOPUP \"a\"\nBEGIN\n",
     "line 3: the popup that starts here has no END"},
    // A name no define gives, where a statement takes a value.
    {"unknownid", dialogwith("LTEXT \"a\", idnothing, 1, 2, 3, 4"),
     "line 4: expected an id, but idnothing is not defined"},
    {"unknowncaption", "1 DIALOGEX 0, 0, 1, 1\nCAPTION untitled\n",
     "line 2: expected the caption, but untitled is not defined"},
    {"unknowncommand", menuwith("MENUITEM \"E&xit\", idquit"),
     "line 5: expected a command id, but idquit is not defined"},
    {"unknowndialogid", "IDD_MAIN DIALOGEX 0, 0, 1, 1\n",
     "line 1: a dialog is named by a number in our script, and IDD_MAIN is not defined"},
    {"usedbeforedefined", dialogwith("LTEXT \"a\", idlater, 1, 2, 3, 4") + "#define idlater 5\n",
     "line 4: expected an id, but idlater is not defined"},
    // Defines.
    {"redefined", "#define a 5\n#define a 6\n",
     "line 2: a is defined again with another value (first at line 1)"},
    {"redefinedafterheader",
     "#include \"form/x.h\"\n#define idx 301\n",
     "line 2: idx is defined again with another value (first at form/x.h, line 3)",
     {idsheader}},
    {"numberastext", "#define a 5\n#define a \"5\"\n", "line 2: a is defined again"},
    {"novalue", "#define a\n", "line 1: a is not defined as one number or one text"},
    {"defineexpression", "#define a 1 | 2\n", "line 1: a is not defined as one number or one text"},
    {"parenthesised", "#define a (1)\n", "line 1: unexpected character '('"},
    {"valuenotdefined", "#define a b\n", "line 1: a is defined as b, which is not defined"},
    {"noname", "#define 5 6\n", "line 1: expected a name after #define"},
    {"quoteintext", "#define t \"a\"\"b\"\n", "line 1: the text of t holds a double quote"},
    {"numbertoolargeindefine", "#define a 70000\n", "line 1: the number 70000"},
    // Includes, and what a header may hold.
    {"missinginclude", "// the form\n#include \"form/none.h\"\n",
     "line 2: cannot find the included file \"form/none.h\""},
    {"missingnested",
     "#include \"outer.h\"\n",
     "outer.h, line 2: cannot find the included file \"inner.h\"",
     {{"outer.h", "// outer\n#include \"inner.h\"\n"}}},
    {"includesitself",
     "#include \"self.h\"\n",
     "self.h, line 1: \"self.h\" includes itself",
     {{"self.h", "#include \"self.h\"\n"}}},
    {"statementinheader",
     "#include \"form/x.h\"\n",
     "form/x.h, line 2: a header the script includes holds only #define lines and comments",
     {{"form/x.h", "#define a 1\nLANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_UK\n"}}},
    {"faultinheader",
     "#include \"form/x.h\"\n",
     "form/x.h, line 3: the number 70000",
     {{"form/x.h", "//\n\n#define a 70000\n"}}},
    {"linesafterheader",
     "#include \"form/x.h\"\n\nCHECKBOX\n",
     "line 3: not a statement",
     {idsheader}},
    {"unquotedinclude", "#include form/x.h\n",
     "line 1: expected \"file\" or <file> after #include"},
    {"textafterinclude",
     "#include \"form/x.h\" x\n",
     "line 1: expected \"file\" or <file> after #include",
     {idsheader}},
    // Directives that would change what windres reads.
    {"ifdef", "#ifdef A\n#endif\n", "line 1: #ifdef is not a directive our layer reads"},
    {"undef", "#define a 1\n#undef a\n", "line 2: #undef is not a directive our layer reads"},
    {"otherpragma", "#pragma pack(1)\n", "line 1: #pragma once is the only #pragma"},
    // A script with nothing to show.
    {"emptyscript", "", "the script defines no dialog"},
    {"commentsonly", "// the form\n\n// to come\n#define a 1\n", "the script defines no dialog"},
    {"menuonly", menuwith("MENUITEM \"E&xit\", 2"), "the script defines no dialog"},
};

class refusal : public testing::TestWithParam<refusalcase> {};

TEST_P(refusal, FailsWithAMessageNamingTheLine) {
  const refusalcase& c = GetParam();
  std::vector<dialogtemplate> dialogs;
  std::string error;
  // EXPECT and not ASSERT, so the message is still compared and printed when a script is wrongly
  // accepted. What the vector holds after a refusal is not checked.
  EXPECT_FALSE(parseresourcescript(c.script, &dialogs, &error, c.includes));
  // An empty expected message would be found in any error, so every row has to give some text for
  // this check to mean anything.
  EXPECT_NE(error.find(c.message), std::string::npos) << "error: " << error;
}

// The rows become tests such as scripts/refusal.FailsWithAMessageNamingTheLine/noend. Names need
// to be unique only within this table; "disabled" or "empty" in another table would not clash.
INSTANTIATE_TEST_SUITE_P(scripts, refusal, testing::ValuesIn(refusalcases),
                         [](const testing::TestParamInfo<refusalcase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
