// The dialog's life on the in-memory backend: creation and its failures, destruction and
// stale handles, message boxes, the icon, and how a driver tells controls apart.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "tests/user32/memorydialog.h"
#include "user32/messageboxbuttons.h"
#include "user32/resourcescript/resourcescript.h"

namespace {

// Drives dialogs through the layer's Win32 calls and compares the return values, and the messages
// the dialog procedure received, with what is expected. createform makes the form with
// recordingprocedure unless a test passes its own, and that procedure adds to the shared record,
// delivered. The record, the backend and the installed script outlive a single test, so the setups
// here install the in-memory backend and empty the record, and a test that swaps the script or
// removes the backend puts it back.
HWND createform(DLGPROC procedure = recordingprocedure) {
  return CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, procedure, 0);
}

// ---- Creation -------------------------------------------------------------------------

class creation : public testing::Test {
 protected:
  // Makes no dialog, so that a test can watch creation itself; with the record emptied, a test can
  // expect exact contents or none.
  void SetUp() override {
    useinmemorybackend();
    delivered.clear();
  }
};

TEST_F(creation, AnUnknownOrNamedTemplateGivesNoDialog) {
  EXPECT_EQ(CreateDialogParamA(nullptr, MAKEINTRESOURCEA(999), nullptr, recordingprocedure, 0),
            nullptr);
  EXPECT_EQ(CreateDialogParamA(nullptr, "MAINDIALOG", nullptr, recordingprocedure, 0), nullptr);
  // The refusal comes before any window exists, so the procedure is not even sent WM_INITDIALOG.
  EXPECT_TRUE(delivered.empty());
}

// A fault of the script itself is named on standard error, by the layer rather than in the
// program's name; the program can only say that its window could not be made. The form's
// own script is put back afterwards.
struct scriptfaultcase {
  const char* name;
  const char* script;
  int dialog;
  // Looked for anywhere in the captured standard error, so text around it does not matter.
  const char* said;
};
// gtest prints a failing case through this; without it the struct would appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const scriptfaultcase& c) {
  return out << "script \"" << c.script << "\"";
}
// The first two scripts define no dialog at all. The third is well formed but defines only dialog
// 7, so the fault appears when the form is looked up and the message differs. The 102 in that
// message is iddialog written out, so the two must change together.
const scriptfaultcase scriptfaultcases[] = {
    {"empty", "", iddialog,
     "user32 layer: the resource script cannot be read: the script defines no dialog"},
    {"commentsonly", "// nothing yet\n", iddialog,
     "user32 layer: the resource script cannot be read: the script defines no dialog"},
    {"otherdialog", "7 DIALOGEX 0, 0, 10, 10\nFONT 8, \"MS Sans Serif\"\nBEGIN\nEND\n", iddialog,
     "user32 layer: the resource script has no dialog 102"},
};

// The form's script and headers, kept for the whole run since the layer keeps the pointers.
const char* formscript = nullptr;
resourceincludes formincludes;

class scriptfault : public testing::TestWithParam<scriptfaultcase> {
 protected:
  void SetUp() override {
    useinmemorybackend();
    delivered.clear();
    // Saved before the test body installs its faulty script, which takes the place of the form's.
    formscript = installedresourcescript();
    formincludes = installedresourceincludes();
  }
  // gtest runs this even after a failed assertion, so a failing case does not leave its script to
  // the tests that follow.
  void TearDown() override {
    installresourcescript(formscript, formincludes.data(), formincludes.size());
  }
};

TEST_P(scriptfault, CreatesNoDialogAndSaysWhatIsMissing) {
  const scriptfaultcase& c = GetParam();
  // No headers go with the script, so it can use only plain numbers such as the 7 above.
  installresourcescript(c.script, nullptr, 0);
  // Capturing starts after the script is installed, so a case passes only if the fault is reported
  // while the dialog is being created.
  testing::internal::CaptureStderr();
  HWND dialog = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(c.dialog), nullptr,
                                   recordingprocedure, 0);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(dialog, nullptr);
  EXPECT_TRUE(delivered.empty());
  EXPECT_NE(said.find(c.said), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(creation, scriptfault, testing::ValuesIn(scriptfaultcases),
                         [](const testing::TestParamInfo<scriptfaultcase>& info) {
                           // gtest accepts only letters, digits and underscores here, and no name
                           // twice, which limits what the name field may hold.
                           return std::string(info.param.name);
                         });

TEST_F(creation, AFailedCreationSendsNothingAndTheNextOneSucceeds) {
  // Arms one failure only: the second createform below has to succeed without any reset.
  failnextdialogcreation();
  EXPECT_EQ(createform(), nullptr);
  EXPECT_TRUE(delivered.empty()) << "no WM_INITDIALOG for a dialog that never existed";
  HWND dialog = createform();
  ASSERT_NE(dialog, nullptr);
  // One message in all: the failed attempt left nothing behind to be delivered with the second.
  EXPECT_EQ(delivered.size(), 1u);
  DestroyWindow(dialog);
}

TEST_F(creation, WithoutABackendNoDialogIsCreated) {
  setdialogbackend(nullptr);
  EXPECT_EQ(createform(), nullptr);
  // 0 is MessageBoxA's answer for failure, distinct from each button's id, so a caller can tell
  // that no box was shown.
  EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_OK), 0);
  // Put back at once, since a later test would otherwise find no backend unless its own setup
  // installed one.
  useinmemorybackend();
}

// Runs inside CreateDialogParamA, so the window is gone before that call returns. The layer has to
// notice this after WM_INITDIALOG, or the caller would receive a stale handle.
INT_PTR CALLBACK destroyduringinit(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) DestroyWindow(dialog);
  return FALSE;
}

TEST_F(creation, ADialogDestroyedWhileStartingIsNotReturned) {
  EXPECT_EQ(createform(destroyduringinit), nullptr);
}

// ---- Destruction and stale handles --------------------------------------------------

// Like the program's own procedure: command 2 destroys the dialog, WM_DESTROY quits.
INT_PTR CALLBACK closingprocedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  // Recorded before anything is destroyed, so the command stands in the record ahead of the
  // WM_DESTROY it causes.
  recordingprocedure(dialog, message, wparam, lparam);
  // The low word is the command's id. DestroyWindow brings WM_DESTROY back to this same procedure,
  // and the line below then posts the quit that ends the message loop.
  if (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL) DestroyWindow(dialog);
  if (message == WM_DESTROY) PostQuitMessage(0);
  return FALSE;
}

TEST_F(creation, EscapeClosesTheDialogAndTheLoopEndsWithZero) {
  HWND dialog = createform(closingprocedure);
  ASSERT_NE(dialog, nullptr);
  ShowWindow(dialog, SW_SHOWDEFAULT);
  HWND edit = GetDlgItem(dialog, idgasketbore);
  // Both keys are queued before the loop starts, so Enter is still waiting when Escape destroys
  // the dialog.
  PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 0);
  PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);  // gone with the dialog

  MSG m{};
  int loops = 0;
  // GetMessageA returns 0 for WM_QUIT but still fills m, which is read after the loop. The counter
  // ends the loop after ten handled messages should the quit not come, and IsWindow keeps the
  // destroyed dialog from being passed to IsDialogMessageA.
  while (GetMessageA(&m, nullptr, 0, 0) && loops++ < 10)
    if (!IsWindow(dialog) || !IsDialogMessageA(dialog, &m)) DispatchMessageA(&m);
  EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
  // The exit code given to PostQuitMessage.
  EXPECT_EQ(m.wParam, 0u);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_FALSE(IsWindow(edit));
  int destroys = 0;
  // Each comparison adds 1 or 0, so this counts the WM_DESTROY messages; two would mean the dialog
  // was torn down twice.
  for (const deliveredmessage& d : delivered) destroys += d.message == WM_DESTROY;
  EXPECT_EQ(destroys, 1);
  // Escape's command alone: an Enter that outlived the dialog would have added the default
  // button's.
  EXPECT_TRUE(deliveredcommands() ==
              std::vector<deliveredmessage>{commandfrom(IDCANCEL, BN_CLICKED, nullptr)});
}

TEST_F(creation, EveryOperationOnAStaleHandleAnswersHarmlessly) {
  HWND dialog = createform();
  ASSERT_NE(dialog, nullptr);
  // Fetched while the dialog lives, since GetDlgItem gives nullptr afterwards and the checks need
  // a control's stale handle too.
  HWND edit = GetDlgItem(dialog, idgasketbore);
  ASSERT_TRUE(DestroyWindow(dialog));
  EXPECT_FALSE(DestroyWindow(dialog));
  // Drops what creation and destruction sent, so that anything recorded from here on comes from a
  // stale handle.
  delivered.clear();
  // Filled beforehand so that the check for an empty string shows the failed read clears the
  // buffer rather than leaving old text in it.
  char buffer[20] = "stale";
  MSG m{};
  m.hwnd = edit;
  m.message = WM_KEYDOWN;
  // On a live dialog Enter would send the default button's command, so a handle wrongly accepted
  // would show in the record.
  m.wParam = VK_RETURN;
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(GetDlgItem(dialog, idgasketbore), nullptr);
  EXPECT_EQ(GetDlgItemTextA(dialog, idgasketbore, buffer, sizeof buffer), 0u);
  EXPECT_STREQ(buffer, "");
  EXPECT_FALSE(SetDlgItemTextA(dialog, idgasketbore, "1"));
  EXPECT_EQ(IsDlgButtonChecked(dialog, 200), 0u);
  EXPECT_FALSE(CheckRadioButton(dialog, 600, 603, 600));
  EXPECT_FALSE(EnableWindow(edit, TRUE));
  EXPECT_FALSE(IsWindowEnabled(edit));
  EXPECT_FALSE(ShowWindow(dialog, SW_SHOWDEFAULT));
  EXPECT_FALSE(UpdateWindow(dialog));
  EXPECT_EQ(SendMessageA(dialog, WM_COMMAND, IDOK, 0), 0);
  EXPECT_EQ(SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("1")), 0);
  EXPECT_FALSE(IsDialogMessageA(dialog, &m));
  EXPECT_EQ(GetWindowLongA(edit, GWL_STYLE), 0);
  EXPECT_EQ(GetClassNameA(edit, buffer, sizeof buffer), 0);
  // GetDlgItem answers nullptr here, so this tries a null control, while the next line tries a
  // stale one.
  EXPECT_FALSE(clickcontrol(GetDlgItem(dialog, 200)));
  EXPECT_FALSE(typeintocontrol(edit, "1"));
  // Returns nothing to check; only the empty record below shows that the command went nowhere.
  senddialogcommand(dialog, IDOK);
  EXPECT_TRUE(delivered.empty());
}

// The layer departs here (user32/README.md): a control lives as long as its dialog, and
// DestroyWindow destroys dialogs only.
TEST_F(creation, AControlCannotBeDestroyedWithoutItsDialog) {
  HWND dialog = createform();
  ASSERT_NE(dialog, nullptr);
  HWND edit = GetDlgItem(dialog, idgasketbore);
  EXPECT_FALSE(DestroyWindow(edit));
  EXPECT_TRUE(IsWindow(edit));
  EXPECT_EQ(GetDlgItem(dialog, idgasketbore), edit);
  DestroyWindow(dialog);
  EXPECT_FALSE(IsWindow(edit));
}

// The first object has the right type and the second is a plain int, and neither was made by the
// layer. IsWindow has to decide by the address alone, because whatever it read through these
// pointers would be meaningless.
TEST_F(creation, HandlesThatWereNeverOursAreNotWindows) {
  HWND__ lookalike;
  int notawindow = 0;
  EXPECT_FALSE(IsWindow(&lookalike));
  EXPECT_FALSE(IsWindow(reinterpret_cast<HWND>(&notawindow)));
  EXPECT_FALSE(IsWindow(nullptr));
  EXPECT_EQ(GetDlgItem(&lookalike, 1), nullptr);
}

// ---- Message boxes and the icon -----------------------------------------------------

class boxes : public memorydialog {
 protected:
  memorybackendhooks hooks() override {
    memorybackendhooks h;
    // The hook holds a pointer to the fixture, so it may run only while the fixture exists.
    h.messagebox = [this](const shownmessagebox& box) { hooked.push_back(box.caption); };
    return h;
  }
  std::vector<std::string> hooked;
};

TEST_F(boxes, AreRecordedPassedToTheHookAndAnsweredWithOk) {
  // Boxes are not kept until this is called; without it shownmessageboxes() would stay empty.
  recordmessageboxes();
  EXPECT_EQ(MessageBoxA(dialog, "Bore is not valid", "Error", MB_ICONERROR), IDOK);
  EXPECT_EQ(MessageBoxA(nullptr, "text", nullptr, MB_OK), IDOK);
  const std::vector<shownmessagebox>& shown = shownmessageboxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].owner, dialog);
  EXPECT_EQ(shown[0].text, "Bore is not valid");
  EXPECT_EQ(shown[0].caption, "Error");
  EXPECT_EQ(shown[0].type, static_cast<UINT>(MB_ICONERROR));
  EXPECT_EQ(shown[1].owner, nullptr);
  EXPECT_EQ(shown[1].caption, "Error") << "a box without a caption is titled Error";
  // The second "Error" belongs to the box with no caption, so the default title is filled in
  // before the hook is called.
  EXPECT_EQ(hooked, (std::vector<std::string>{"Error", "Error"}));
  clearshownmessageboxes();
  EXPECT_TRUE(shownmessageboxes().empty());
}

// formsession shows a box on every press: kept unasked, a long session would grow without end.
TEST_F(boxes, AreKeptOnlyForACallerThatAsksUntilTheBackendIsInstalledAgain) {
  EXPECT_EQ(MessageBoxA(dialog, "Bore is not valid", "Error", MB_ICONERROR), IDOK);
  EXPECT_EQ(hooked, (std::vector<std::string>{"Error"})) << "the hook sees every box";
  EXPECT_TRUE(shownmessageboxes().empty());
  // Recording starts from here and does not bring back the earlier box, hence the single entry
  // below.
  recordmessageboxes();
  MessageBoxA(dialog, "kept", "Results", MB_OK);
  ASSERT_EQ(shownmessageboxes().size(), 1u);
  // Installing the backend both empties the list and turns recording off, as the box after it
  // shows.
  useinmemorybackend();
  EXPECT_TRUE(shownmessageboxes().empty());
  MessageBoxA(nullptr, "not kept", "Results", MB_OK);
  EXPECT_TRUE(shownmessageboxes().empty());
}

TEST_F(boxes, TheMissingIconLeavesTheDialogWithoutOne) {
  HICON icon = LoadIconA(nullptr, MAKEINTRESOURCEA(idicon));
  EXPECT_EQ(icon, nullptr);
  // The answer is the previous icon, and the dialog had none.
  EXPECT_EQ(SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon)), 0);
  EXPECT_EQ(dialog->smallicon, nullptr);
  // A made-up value that names no icon: the layer may store it and hand it back but must not
  // follow it.
  HICON someicon = reinterpret_cast<HICON>(0x10);
  SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(someicon));
  EXPECT_EQ(SendMessageA(dialog, WM_SETICON, ICON_SMALL, 0), reinterpret_cast<LRESULT>(someicon))
      << "returns the previous icon";
  constexpr WPARAM iconbig = 1;  // the large icon, which the layer does not keep
  // Answers 0 and leaves smallicon null, so a large icon is not mistaken for the small one.
  EXPECT_EQ(SendMessageA(dialog, WM_SETICON, iconbig, reinterpret_cast<LPARAM>(someicon)), 0);
  EXPECT_EQ(dialog->smallicon, nullptr);
  EXPECT_TRUE(delivered.empty());
}

// The layer departs here (user32/README.md): a box shows the buttons of the types the
// program uses; any other type shows OK alone, and Escape answers OK.
TEST(boxtypes, ATypeTheLayerDoesNotKnowShowsOkAlone) {
  constexpr UINT okcancel = 0x00000001, retrycancel = 0x00000005;
  for (UINT type : {okcancel, retrycancel, static_cast<UINT>(MB_OK | MB_ICONWARNING)}) {
    // Three slots, enough for the widest box, Yes, No and Cancel; the call fills them from the
    // front and returns how many it used.
    int buttons[3] = {};
    EXPECT_EQ(messageboxbuttons(type, buttons), 1) << type;
    EXPECT_EQ(buttons[0], IDOK) << type;
    EXPECT_EQ(messageboxescape(type), IDOK) << type;
  }
  int buttons[3] = {};
  // The icon bits must not hide the button type: 0x3 with 0x30 makes 0x33, which still has to give
  // three buttons.
  ASSERT_EQ(messageboxbuttons(MB_YESNOCANCEL | MB_ICONWARNING, buttons), 3);
  EXPECT_EQ(messageboxescape(MB_YESNOCANCEL), IDCANCEL);
}

// ---- Messages sent to windows -------------------------------------------------------

using sentmessages = memorydialog;

TEST_F(sentmessages, SetTextClickAndCommandsReachTheDialogAsTheCallsDo) {
  HWND edit = control(idgasketbore);
  EXPECT_EQ(SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("3.550")), TRUE);
  SendMessageA(control(306), BM_CLICK, 0, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(idabout, 0), 0);
  SendMessageA(dialog, WM_CLOSE, 0, 0);
  // The order is that of the calls. Setting the text reports EN_CHANGE as typing would, and
  // WM_CLOSE gives two entries: the message itself, which the procedure declines, then command 2
  // with no control behind it.
  EXPECT_EQ(delivered, (std::vector<deliveredmessage>{commandfrom(idgasketbore, EN_CHANGE, edit),
                                                      commandfrom(306, BN_CLICKED, control(306)),
                                                      {WM_COMMAND, idabout, 0, 0},
                                                      {WM_CLOSE, 0, 0, 0},
                                                      commandfrom(IDCANCEL, BN_CLICKED, nullptr)}));
  char text[20];
  GetDlgItemTextA(dialog, idgasketbore, text, sizeof text);
  EXPECT_STREQ(text, "3.550");
  EXPECT_EQ(IsDlgButtonChecked(dialog, 306), static_cast<UINT>(BST_CHECKED));
}

// ---- Telling controls apart ---------------------------------------------------------

struct kindcase {
  int id;
  const char* classname;
  LONG style;  // the type bits, and WS_DISABLED
};
// Names the control in gtest's failure output.
std::ostream& operator<<(std::ostream& out, const kindcase& c) {
  return out << "control " << c.id;
}

// idlabel and idgroupbox are shared by many controls, but those of one id are of one kind, so
// whichever control is found will do. idborefield is the field that starts out disabled.
const kindcase kindcases[] = {
    {200, "Button", BS_AUTORADIOBUTTON}, {idcalculate, "Button", BS_DEFPUSHBUTTON},
    {idgroupbox, "Button", BS_GROUPBOX}, {idgasketbore, "Edit", 0},
    {idborefield, "Edit", WS_DISABLED},  {idlabel, "Static", 0},
};

class controlkinds : public memorydialog, public testing::WithParamInterface<kindcase> {};

TEST_P(controlkinds, StyleAndClassNameSayWhatTheControlIs) {
  const kindcase& c = GetParam();
  char name[16] = "";
  // The returned length leaves out the terminator: 6 for "Button".
  EXPECT_EQ(GetClassNameA(control(c.id), name, sizeof name),
            static_cast<int>(std::strlen(c.classname)));
  EXPECT_STREQ(name, c.classname);
  // Compared whole rather than masked, so a further bit such as WS_VISIBLE in the answer would
  // fail.
  EXPECT_EQ(GetWindowLongA(control(c.id), GWL_STYLE), c.style);
}

INSTANTIATE_TEST_SUITE_P(kinds, controlkinds, testing::ValuesIn(kindcases),
                         [](const testing::TestParamInfo<kindcase>& info) {
                           // Gives names such as id200, so an id may stand in the table only once.
                           return "id" + std::to_string(info.param.id);
                         });

TEST_F(sentmessages, AClassNameIsCutToTheBuffer) {
  // Room for three characters and the terminator, so "Button" becomes "But" and the answer is 3,
  // the length copied and not the full one.
  char name[4] = "xxx";
  EXPECT_EQ(GetClassNameA(control(200), name, sizeof name), 3);
  EXPECT_STREQ(name, "But");
  // With a size of 0 there is no room even for the terminator, and the answer is 0.
  EXPECT_EQ(GetClassNameA(control(200), name, 0), 0);
  EXPECT_EQ(GetWindowLongA(control(200), 0), 0) << "only the style is kept";
}

}  // namespace
