// The layer's common file dialogs and message boxes with a choice, on the in-memory
// backend: what the backend is asked, and what the program gets back, as COMDLG32 and
// USER32 give it.
#include "user32/filedialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tests/user32/memorydialog.h"
#include "user32/kernel32/filenames.h"

namespace {

// ---- File dialogs ---------------------------------------------------------------------------

class filedialog : public memorydialog {
 protected:
  // The hook captures the fixture, so a test can set answer after the hooks are installed and the
  // next dialog still uses it. Each request is recorded before the answer is looked at, so a
  // cancelled dialog leaves its request behind too. An empty answer leaves chosen untouched and
  // returns false.
  memorybackendhooks hooks() override {
    memorybackendhooks h;
    h.choosefile = [this](const filedialogrequest& request, std::string* chosen) {
      requests.push_back(request);
      if (!answer.empty()) *chosen = answer;
      return !answer.empty();
    };
    return h;
  }
  // The returned structure points into the fixture's buffer, and each call refills that buffer, so
  // only the latest request may be used. The capacity counts wide characters, terminator included.
  OPENFILENAMEW request(DWORD capacity = 64) {
    buffer.assign(capacity, L'\0');
    OPENFILENAMEW r = {};
    r.lStructSize = sizeof r;
    r.hwndOwner = dialog;
    // Captions and patterns alternate, each ended by a null; the literal's own terminator adds the
    // second null that ends the list.
    r.lpstrFilter = L"Builds (*.ccbuild)\0*.ccbuild\0All files (*.*)\0*.*\0";
    r.lpstrFile = &buffer[0];
    r.nMaxFile = capacity;
    return r;
  }
  std::vector<filedialogrequest> requests;
  std::string answer;  // empty: Cancel
  std::wstring buffer;
};

TEST_F(filedialog, TheBackendIsAskedWhatTheProgramAsksFor) {
  OPENFILENAMEW r = request();
  std::wcscpy(r.lpstrFile, L"old.ccbuild");
  r.lpstrTitle = L"Save the build";
  r.lpstrDefExt = L"ccbuild";
  r.Flags = OFN_OVERWRITEPROMPT;
  // With answer left empty the hook cancels, so the call fails although the request was well
  // formed.
  EXPECT_FALSE(GetSaveFileNameW(&r));
  ASSERT_EQ(requests.size(), 1u);
  const filedialogrequest& asked = requests[0];
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.title, L"Save the build");
  ASSERT_EQ(asked.filters.size(), 2u);
  EXPECT_EQ(asked.filters[0].first, L"Builds (*.ccbuild)");
  EXPECT_EQ(asked.filters[0].second, L"*.ccbuild");
  EXPECT_EQ(asked.filters[1].second, L"*.*");
  EXPECT_EQ(asked.proposed, "old.ccbuild");
  EXPECT_EQ(asked.defaultextension, L"ccbuild");
  EXPECT_TRUE(asked.confirmoverwrite);
  EXPECT_EQ(CommDlgExtendedError(), 0u) << "a cancelled dialog is no error";
}

struct answercase {
  std::string name;
  bool save;
  std::string chosen;
  std::wstring path;
  // Both are indexes into path in wide characters: in "builds/evo.ccbuild" the name starts at 7,
  // after the slash, and the extension at 11, after the last dot.
  WORD fileoffset, fileextension;
};
void PrintTo(const answercase& c, std::ostream* out) {
  *out << c.name;
}

// A dot counts as an extension only in the last component, so "my.builds/evo" still gets the
// default one. The byte 0xFF, which is not valid UTF-8, comes through as the lone surrogate
// 0xDCFF, one wide character, which puts the extension at 2.
const answercase answercases[] = {
    {"open", false, "builds/evo.ccbuild", L"builds/evo.ccbuild", 7, 11},
    {"openwithoutextension", false, "evo", L"evo.ccbuild", 0, 4},
    {"savegetsthedefaultextension", true, "builds/evo", L"builds/evo.ccbuild", 7, 11},
    {"savekeepsitsownextension", true, "evo.txt", L"evo.txt", 0, 4},
    {"dotinthefolderonly", true, "my.builds/evo", L"my.builds/evo.ccbuild", 10, 14},
    {"bytesofanyname", false, "\xff.ccbuild", std::wstring(1, wchar_t(0xDCFF)) + L".ccbuild", 0, 2},
};

class filedialoganswer : public filedialog, public testing::WithParamInterface<answercase> {};

TEST_P(filedialoganswer, ReachesTheProgramAsComdlgWritesIt) {
  answer = GetParam().chosen;
  OPENFILENAMEW r = request();
  r.lpstrDefExt = L"ccbuild";
  ASSERT_TRUE(GetParam().save ? GetSaveFileNameW(&r) : GetOpenFileNameW(&r));
  EXPECT_EQ(std::wstring(r.lpstrFile), GetParam().path);
  EXPECT_EQ(r.nFileOffset, GetParam().fileoffset);
  EXPECT_EQ(r.nFileExtension, GetParam().fileextension);
  // Turning the path back into bytes must give the chosen name again. Only its length is compared,
  // because a default extension may follow: for "evo" the first three bytes count.
  EXPECT_EQ(filenamebytes(r.lpstrFile).substr(0, GetParam().chosen.size()), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(names, filedialoganswer, testing::ValuesIn(answercases),
                         [](const auto& info) { return info.param.name; });

TEST_F(filedialog, ANameLongerThanTheBufferFailsAndSaysTheSizeNeeded) {
  answer = "a-name-of-twenty.ccbuild";
  OPENFILENAMEW r = request(10);
  EXPECT_FALSE(GetOpenFileNameW(&r));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
  // The first element holds a number here, not a character: 24 characters and the terminator make
  // 25, against a buffer of 10.
  EXPECT_EQ(r.lpstrFile[0], static_cast<WCHAR>(answer.size() + 1));
}

TEST_F(filedialog, AMalformedRequestShowsNoDialog) {
  // A name is ready to be chosen, so each failure below comes from the request itself and not from
  // a cancel.
  answer = "evo.ccbuild";
  OPENFILENAMEW r = request();
  r.lStructSize = sizeof r - 4;
  EXPECT_FALSE(GetOpenFileNameW(&r));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
  r = request();
  r.lpstrFile = nullptr;
  EXPECT_FALSE(GetOpenFileNameW(&r));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_INITIALIZATION));
  EXPECT_FALSE(GetOpenFileNameW(nullptr));
  EXPECT_TRUE(requests.empty());
}

TEST_F(filedialog, AProposedNameIsReadOnlyWithinItsBuffer) {
  OPENFILENAMEW r = request(4);
  // All four elements are filled, so nMaxFile is the only bound that ends the name.
  for (int i = 0; i < 4; ++i) r.lpstrFile[i] = L'x';  // no terminator
  EXPECT_FALSE(GetSaveFileNameW(&r));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].proposed, "xxxx");
}

// No fixture is used, so no hook is installed; the call must end as a plain cancel, with no error
// code.
TEST(filedialognobackend, EveryDialogIsCancelledWithoutAHook) {
  useinmemorybackend();
  std::wstring buffer(16, L'\0');
  OPENFILENAMEW r = {};
  r.lStructSize = sizeof r;
  r.lpstrFile = &buffer[0];
  r.nMaxFile = 16;
  EXPECT_FALSE(GetOpenFileNameW(&r));
  EXPECT_EQ(CommDlgExtendedError(), 0u);
}

// ---- Message boxes with a choice ---------------------------------------------------------

class choicebox : public memorydialog {
 protected:
  memorybackendhooks hooks() override {
    memorybackendhooks h;
    // Both hooks append to seen, so it also keeps the order in which they ran.
    h.messagebox = [this](const shownmessagebox& box) { seen.push_back(box.caption); };
    h.answer = [this](const shownmessagebox& box) {
      seen.push_back("asked: " + box.text);
      return answer;
    };
    return h;
  }
  std::vector<std::string> seen;
  int answer = 0;
};

TEST_F(choicebox, AYesNoCancelBoxReturnsTheButtonTheOperatorPressed) {
  for (int pressed : {IDYES, IDNO, IDCANCEL}) {
    answer = pressed;
    EXPECT_EQ(MessageBoxA(dialog, "Save changes to evo.ccbuild?", "Engine Compression Calculator",
                          MB_YESNOCANCEL | MB_ICONWARNING),
              pressed);
  }
  // Each of the three boxes adds its caption and then its question, so the first question is at
  // index 1.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[1], "asked: Save changes to evo.ccbuild?");
}

TEST_F(choicebox, AnAnswerTheBoxHasNoButtonForLeavesItAsEscapeDoes) {
  // IDOK is not among Yes, No and Cancel.
  answer = IDOK;
  EXPECT_EQ(MessageBoxA(dialog, "?", "c", MB_YESNOCANCEL), IDCANCEL);
}

// MB_ICONERROR sets only the icon, which leaves the type at MB_OK. The prepared IDCANCEL must not
// come back, and seen must hold no "asked:" entry.
TEST_F(choicebox, ABoxWithOneButtonIsNeverAsked) {
  answer = IDCANCEL;
  EXPECT_EQ(MessageBoxA(dialog, "x", "Error", MB_ICONERROR), IDOK);
  EXPECT_EQ(seen, std::vector<std::string>{"Error"});
}

TEST(choiceboxnohook, WithoutAnAnswerHookAChoiceIsCancelled) {
  useinmemorybackend();
  EXPECT_EQ(MessageBoxA(nullptr, "?", "c", MB_YESNOCANCEL), IDCANCEL);
}

// ---- The caption ---------------------------------------------------------------------------

TEST_F(filedialog, TheDialogsCaptionIsWrittenAndRead) {
  EXPECT_TRUE(SetWindowTextA(dialog, "evo.ccbuild - Engine Compression Calculator"));
  char caption[64];
  EXPECT_EQ(GetWindowTextA(dialog, caption, sizeof caption), 43);
  EXPECT_STREQ(caption, "evo.ccbuild - Engine Compression Calculator");
  // A size of 4 leaves room for three characters and the terminator; the returned count leaves the
  // terminator out.
  EXPECT_EQ(GetWindowTextA(dialog, caption, 4), 3);
  EXPECT_STREQ(caption, "evo");
  EXPECT_FALSE(SetWindowTextA(nullptr, "x"));
  // The buffer still holds "evo" from the call before, so the empty text shows that a failed read
  // clears it.
  EXPECT_EQ(GetWindowTextA(nullptr, caption, sizeof caption), 0);
  EXPECT_STREQ(caption, "");
}

}  // namespace
