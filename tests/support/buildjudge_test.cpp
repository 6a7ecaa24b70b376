// The judge of Open and Save must tell a build command that kept its promise from one that
// broke it: each case plays what a sound or a faulty program would do to the fuzzers'
// folder and the form, and names the fault the judge must find.
#include "tests/support/buildjudge.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "form/buildform.h"
#include "form/buildtext.h"
#include "form/ids.h"
#include "tests/support/scratchfolder.h"
#include "user32/memory/memorybackend.h"

namespace {

// Plays a program over the in-memory form and the scratch folder, and checks what the judge says
// of it. This dialog procedure handles nothing, so the form changes only as a case makes it.
// buildscene feeds the judge as a session would: a file chosen, a box shown after a look at the
// files, an idle look, with a new snapshot after each box or idle look. Sound plays must give an
// empty fault, and each play in the table must end in a fault containing the words listed with it.
INT_PTR CALLBACK ignoreeverything(HWND, UINT, WPARAM, LPARAM) {
  return FALSE;
}

// The form's build written to a file of the folder, as a save does: a new file renamed
// over the old one. text: what to write instead, when not empty.
void savefile(HWND form, const std::string& name, const std::string& text = "") {
  // One buffer serves every call; its text is used up before the call returns.
  static char written[buildtextlimit];
  std::size_t length = 0;
  char problem[buildmessagesize];
  // The form is turned into text even when other text is to be written, so a form that cannot be
  // saved fails the test either way.
  ASSERT_TRUE(writebuildtext(readformbuild(form), written, &length, problem));
  std::string path = scratchfolder() + "/" + name;
  // The unnamed stream closes at the end of this statement, so all bytes are in the file before
  // the rename. The rename gives the name a new inode, which is how the judge notices a save.
  std::ofstream(path + ".new", std::ios::binary)
      << (text.empty() ? std::string(written, length) : text);
  ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
}

void captionfor(HWND form, const std::string& name) {
  SetWindowTextA(form, (name + " - " + programtitle).c_str());
}

// The form on the in-memory dialog, the folder as it starts and the judge watching it.
class buildscene {
 public:
  // The backend must be in place before the dialog is created, and the folder reset before the
  // watch starts, since the watch records the inodes it finds. The snapshot comes last, as the
  // state the first box is compared with.
  void start() {
    useinmemorybackend();
    form = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(iddialog), nullptr, ignoreeverything, 0);
    ASSERT_NE(form, nullptr);
    resetscratchfolder();
    startbuildwatch(&watch, scratchfolder(), scratchnames());
    before = snapshotpress(form);
  }
  void stop() { DestroyWindow(form); }

  std::string choose(const std::string& name, bool save = false) {
    return buildfilechosen(&watch, form, save, scratchfolder() + "/" + name);
  }
  // A program that opened the file and showed its build.
  void opensound(const std::string& name) {
    EXPECT_EQ(choose(name), "");
    std::ifstream in(scratchfolder() + "/" + name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Starts from a new build as the judge does, so settings the file leaves out come out the same
    // on both sides.
    build read = startbuild();
    buildtexterror error;
    ASSERT_TRUE(readbuildtext(bytes.data(), bytes.size(), &read, &error));
    showbuild(form, read);
    captionfor(form, name);
    // This look makes the file's build the one open, so a case goes on from here with an unchanged
    // form and a matching caption.
    EXPECT_EQ(idle(), "");
  }
  std::string box(const char* caption, const std::string& text, UINT type) {
    shownmessagebox shown{form, caption, text, type};
    // The files come first because judging a failed save needs the list of those just changed. A
    // fault found here is returned without judging the box.
    std::string fault = checkbuilds(&watch, form, false);
    if (fault.empty()) fault = judgebuildbox(&watch, shown, form, before).fault;
    // Retaken even after a fault, so the next box is measured from here.
    before = snapshotpress(form);
    return fault;
  }
  std::string question(const std::string& name) {
    return box(programtitle, "Save changes to " + name + "?", MB_YESNOCANCEL | MB_ICONWARNING);
  }
  std::string error(const std::string& text) { return box("Error", text, MB_ICONERROR); }
  std::string idle() {
    std::string fault = checkbuilds(&watch, form, true);
    before = snapshotpress(form);
    return fault;
  }

  HWND form = nullptr;
  buildwatch watch;
  presssnapshot before;
};

class judgebuilds : public testing::Test, public buildscene {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { stop(); }
};

TEST_F(judgebuilds, acceptsasoundopenandsave) {
  opensound("evo.ccbuild");
  SetDlgItemTextA(form, idintakeclose, "35");
  // Takes the edit into the snapshot. Without it the question below would be blamed for changing
  // the form.
  EXPECT_EQ(idle(), "");
  EXPECT_EQ(question("evo.ccbuild"), "");
  buildquestionanswered(&watch, IDYES);
  // The caption already names this file, so the save needs no new one.
  savefile(form, "evo.ccbuild");
  EXPECT_EQ(idle(), "");
  EXPECT_EQ(choose("b.ccbuild", true), "");
  savefile(form, "b.ccbuild");
  captionfor(form, "b.ccbuild");
  EXPECT_EQ(idle(), "");
  EXPECT_EQ(choose("folder.ccbuild", true), "");
  EXPECT_EQ(error("could not save folder.ccbuild: a folder is in the way"), "");
  // The failed save leaves b.ccbuild as the build open, and the caption must still name it.
  EXPECT_EQ(idle(), "");
}

// A new build after the question: Yes saves the form as it was, No lets it go.
TEST_F(judgebuilds, acceptsanewbuildthatasked) {
  for (int answer : {IDYES, IDNO}) {
    opensound("evo.ccbuild");
    // The first pass leaves 35 in the file. Setting 35 again would match the build as kept and
    // make the question a fault, so the second pass uses 36.
    SetDlgItemTextA(form, idintakeclose, answer == IDYES ? "35" : "36");
    EXPECT_EQ(idle(), "");
    EXPECT_EQ(question("evo.ccbuild"), "");
    buildquestionanswered(&watch, answer);
    // Written before the form is renewed, but seen by the judge only at the idle look, which
    // therefore compares it with the form as last seen.
    if (answer == IDYES) savefile(form, "evo.ccbuild");
    showbuild(form, startbuild());
    // The bare title in the caption is what tells the judge that this is a new build.
    SetWindowTextA(form, programtitle);
    EXPECT_EQ(idle(), "") << answer;
  }
}

TEST_F(judgebuilds, acceptseachrefusalthatsayswhatthefileshows) {
  struct refusal {
    const char* name;
    const char* text;
  };
  // The texts must match to the letter, line number included. A folder is "it is a folder" when
  // opened, but "a folder is in the way" when saved to.
  const refusal refusals[] = {
      {"damaged.ccbuild", "line 4: chamber is set twice (first on line 3)"},
      {"newer.ccbuild", "line 1: a build of format 2, newer than this program reads (format 1)"},
      {"straybyte.ccbuild", "line 3: a stray byte 0x01"},
      {"notabuild.txt", "line 1: not a build of this program"},
      {"large.ccbuild", "it is larger than 64 KiB"},
      {"folder.ccbuild", "it is a folder"},
      {"nothere.ccbuild", "no such file or folder"},
  };
  for (const refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(choose(r.name), "");
    EXPECT_EQ(error(std::string("could not open ") + r.name + ": " + r.text), "");
    // The refusal has used up the open, so this look must not treat the file as opened.
    EXPECT_EQ(idle(), "");
  }
}

// Each case: what a faulty program does, and a part of the fault the judge must name.
struct faultcase {
  const char* name;
  // A plain function pointer, which the lambdas convert to because they capture nothing. It
  // returns the text of the last step; faults from earlier steps are dropped.
  std::string (*play)(buildscene& s);
  const char* fault;
};
// Lets GoogleTest print a case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const faultcase& c) {
  return out << c.name;
}

const faultcase faultcases[] = {
    // Refusals.
    {"wronglineinrefusal",
     [](buildscene& s) {
       s.choose("damaged.ccbuild");
       return s.error(
           "could not open damaged.ccbuild: line 3: chamber is set twice (first on line 3)");
     },
     "should read"},
    {"soundbuildrefused",
     [](buildscene& s) {
       s.choose("evo.ccbuild");
       return s.error("could not open evo.ccbuild: line 1: not a build of this program");
     },
     "a sound build refused"},
    {"refusalchangedtheform",
     [](buildscene& s) {
       s.choose("nothere.ccbuild");
       // Made after the snapshot, with a correct refusal text, so the change to the form is all
       // that is left to find.
       SetDlgItemTextA(s.form, idintakeclose, "99");
       return s.error("could not open nothere.ccbuild: no such file or folder");
     },
     "the form changed"},
    {"damagedopenedquietly",
     [](buildscene& s) {
       s.choose("damaged.ccbuild");
       return s.idle();
     },
     "opened with no refusal"},
    // Opening and saving.
    {"openedbutnotshown",
     [](buildscene& s) {
       s.choose("evo.ccbuild");
       // The caption is right, so the fault can only come from the form.
       captionfor(s.form, "evo.ccbuild");
       return s.idle();
     },
     "the form is not its build"},
    {"captionnotupdated",
     [](buildscene& s) {
       s.opensound("evo.ccbuild");
       // With a build open and no open pending, the bare title reads as a new build. Nothing was
       // changed, so the fault is that the form is not the one a new build has.
       SetWindowTextA(s.form, programtitle);
       return s.idle();
     },
     "the caption"},
    {"savedsomethingelse",
     [](buildscene& s) {
       s.choose("b.ccbuild", true);
       // A sound build, but not the form's, so the file reads well and fails only the comparison.
       savefile(s.form, "b.ccbuild",
                "Engine Compression Calculator build, format 1\nbore = 3.498\n");
       captionfor(s.form, "b.ccbuild");
       return s.idle();
     },
     "does not hold the form"},
    {"failedsavereplacedthefile",
     [](buildscene& s) {
       s.opensound("evo.ccbuild");
       SetDlgItemTextA(s.form, idintakeclose, "35");
       // The file does hold the form, so the look at the files finds no fault; it only lists the
       // name, and the box that reports a failure then contradicts it.
       savefile(s.form, "evo.ccbuild");
       return s.error("could not save evo.ccbuild: the disk is full");
     },
     "a save that failed replaced"},
    {"unknownsavereason",
     [](buildscene& s) {
       s.choose("b.ccbuild", true);
       return s.error("could not save b.ccbuild: it went wrong");
     },
     "not a reason"},
    // The question.
    {"askedwithoutchanges",
     [](buildscene& s) {
       s.opensound("evo.ccbuild");
       return s.question("evo.ccbuild");
     },
     "though the form is the build"},
    {"askedaboutanother",
     [](buildscene& s) {
       s.opensound("evo.ccbuild");
       SetDlgItemTextA(s.form, idintakeclose, "35");
       s.idle();
       return s.question("b.ccbuild");
     },
     "does not name the build open"},
    {"leftwithoutasking",
     [](buildscene& s) {
       s.opensound("evo.ccbuild");
       SetDlgItemTextA(s.form, idintakeclose, "35");
       // No question was asked, so the changed text alone is enough for the fault.
       return checkleaving(&s.watch, s.form);
     },
     "not let go"},
    {"leftafterafailedsave",
     [](buildscene& s) {
       s.opensound("evo.ccbuild");
       SetDlgItemTextA(s.form, idintakeclose, "35");
       s.idle();
       s.question("evo.ccbuild");
       buildquestionanswered(&s.watch, IDYES);
       s.error("could not save evo.ccbuild: the disk is full");
       // The answer was Yes, but the file never changed, so the form still differs from the build
       // kept.
       return checkleaving(&s.watch, s.form);
     },
     "not let go"},
    {"fileaskedaftercancel",
     [](buildscene& s) {
       s.opensound("evo.ccbuild");
       SetDlgItemTextA(s.form, idintakeclose, "35");
       s.idle();
       s.question("evo.ccbuild");
       buildquestionanswered(&s.watch, IDCANCEL);
       // No idle look comes between, so the Cancel still stands when the file is chosen.
       return s.choose("damaged.ccbuild");
     },
     "after Cancel"},
    {"openedoverchangeswithoutasking",
     [](buildscene& s) {
       s.opensound("evo.ccbuild");
       SetDlgItemTextA(s.form, idintakeclose, "35");
       return s.choose("damaged.ccbuild");
     },
     "not let go"},
    {"newbuildoverchangeswithoutasking",
     [](buildscene& s) {
       s.opensound("evo.ccbuild");
       SetDlgItemTextA(s.form, idintakeclose, "35");
       // Needed so that the form last seen holds the 35. Without this look it would still equal
       // the build kept, and the loss would not show.
       s.idle();
       showbuild(s.form, startbuild());
       SetWindowTextA(s.form, programtitle);
       return s.idle();
     },
     "a new build replaced changes to evo.ccbuild"},
};

class judgebuildfaults : public testing::TestWithParam<faultcase>, public buildscene {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { stop(); }
};

TEST_P(judgebuildfaults, namesthefault) {
  std::string fault = GetParam().play(*this);
  // An empty fault fails as well, since no case lists an empty text.
  EXPECT_NE(fault.find(GetParam().fault), std::string::npos) << "fault: \"" << fault << "\"";
}

INSTANTIATE_TEST_SUITE_P(cases, judgebuildfaults, testing::ValuesIn(faultcases),
                         [](const testing::TestParamInfo<faultcase>& info) {
                           // GoogleTest takes only letters, digits and underscores here and wants
                           // each name unique, so a new case needs a name of that kind.
                           return info.param.name;
                         });

}  // namespace
