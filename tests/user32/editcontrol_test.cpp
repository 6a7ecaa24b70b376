// The edit control in memory: characters and Ctrl+V go in at the caret over the selection
// as far as the field's width and its limit allow, as a Win32 edit without auto-scroll
// takes them; a clipboard without text pastes nothing; the program's own writes fit
// nothing and put the caret first.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "tests/user32/memorydialog.h"

namespace {

constexpr WPARAM controlv = 0x16, backspace = 0x08, controla = 0x01, controlc = 0x03,
                 controlx = 0x18;
constexpr WPARAM pastemessage = 0;  // the case pastes the clipboard with WM_PASTE
constexpr const char* noclipboard = nullptr;

struct editcase {
  const char* name;
  std::string text;       // written first, as the program writes it
  long anchor, caret;     // then the selection, as EM_SETSEL sets it
  WPARAM limit;           // EM_LIMITTEXT first, or 0 for the default
  WPARAM character;       // WM_CHAR, or pastemessage for WM_PASTE
  const char* clipboard;  // the clipboard's text, or noclipboard for an emptied one
  std::string after;
  DWORD startafter, endafter;  // the selection afterwards: the caret alone, mostly
  bool notified;               // EN_CHANGE came
};
std::ostream& operator<<(std::ostream& out, const editcase& c) {
  return out << "\"" << c.text << "\" [" << c.anchor << "," << c.caret << "] takes "
             << (c.character
                     ? std::string(1, static_cast<char>(c.character))
                     : std::string("a paste of ") + (c.clipboard ? c.clipboard : "nothing"));
}

// The field is 32 pixels wide for its text; digits take 6, a point 3, "W" 11 and "i" 2.
const editcase editcases[] = {
    // Typed characters: at the caret, over the selection, only when the whole text fits.
    {"charatend", "3.5", 3, 3, 0, '7', noclipboard, "3.57", 4, 4, true},
    {"charatstart", "3.5", 0, 0, 0, '1', noclipboard, "13.5", 1, 1, true},
    {"charoverselection", "3.875", 0, 5, 0, '4', noclipboard, "4", 1, 1, true},
    {"charthatdoesnotfit", "12345", 5, 5, 0, '6', noclipboard, "12345", 5, 5, false},
    {"narrowcharfits", "1234", 4, 4, 0, '.', noclipboard, "1234.", 5, 5, true},
    {"widecharrefused", "1234", 4, 4, 0, 'W', noclipboard, "1234", 4, 4, false},
    {"charpastlimit", "123", 3, 3, 3, '4', noclipboard, "123", 3, 3, false},
    {"backspace", "3.5", 3, 3, 0, backspace, noclipboard, "3.", 2, 2, true},
    {"backspaceoverselection", "3.875", 1, 4, 0, backspace, noclipboard, "35", 1, 1, true},
    {"backspaceatstart", "3.5", 0, 0, 0, backspace, noclipboard, "3.5", 0, 0, false},
    {"controlcharacter", "3.5", 3, 3, 0, controla, noclipboard, "3.5", 3, 3, false},
    // Ctrl+C copies the selection and leaves the text; Ctrl+X cuts it.
    {"controlc", "3.5", 0, 3, 0, controlc, noclipboard, "3.5", 0, 3, false},
    {"controlx", "3.5", 0, 3, 0, controlx, noclipboard, "", 0, 0, true},
    // Ctrl+V and WM_PASTE: the beginning of the clipboard's text that fits goes in.
    {"pasteshort", "", 0, 0, 0, controlv, "3.9", "3.9", 3, 3, true},
    {"pasteexact", "", 0, 0, 0, pastemessage, "12345", "12345", 5, 5, true},
    {"pasteoverlong", "", 0, 0, 0, pastemessage, "4.12345", "4.123", 5, 5, true},
    {"pastewide", "", 0, 0, 0, pastemessage, "WWWW", "WW", 2, 2, true},
    {"pastenarrow", "", 0, 0, 0, pastemessage, "iiiiiiiiiiiiiiiiiiii", "iiiiiiiiiiiiiiii", 16, 16,
     true},
    {"pasteoverall", "3.875", 0, -1, 0, pastemessage, "4.1", "4.1", 3, 3, true},
    {"pasteatcaret", "3.", 2, 2, 0, pastemessage, "875", "3.875", 5, 5, true},
    {"pasteintothemiddle", "35", 1, 1, 0, pastemessage, ".8", "3.85", 3, 3, true},
    {"pastefillsthewidthleft", "123", 3, 3, 0, pastemessage, "4567", "12345", 5, 5, true},
    {"pastenothingfits", "12345", 5, 5, 0, pastemessage, "6", "12345", 5, 5, false},
    {"pastecutatlimit", "", 0, 0, 4, pastemessage, "4.12345", "4.12", 4, 4, true},
    // UTF-8 text: cut, and deleted, only where a character ends.
    {"pastecutbeforeacharacter", "", 0, 0, 5, pastemessage, "1234\xc3\xa9", "1234", 4, 4, true},
    {"pastewholecharacters", "", 0, 0, 6, pastemessage, "1234\xc3\xa9", "1234\xc3\xa9", 6, 6, true},
    {"pastewidecharacters", "", 0, 0, 0, pastemessage, "\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac",
     "\xe2\x82\xac\xe2\x82\xac", 6, 6, true},
    {"backspaceoveracharacter", "3\xc3\xa9", 3, 3, 0, backspace, noclipboard, "3", 1, 1, true},
    {"pastefirstlineonly", "", 0, 0, 0, pastemessage, "4.1\r\n5", "4.1", 3, 3, true},
    {"pasteemptytextoverselection", "3.875", 0, -1, 0, pastemessage, "", "", 0, 0, true},
    {"pastewithnotext", "3.875", 0, -1, 0, pastemessage, noclipboard, "3.875", 0, 5, false},
};

class editcontrol : public memorydialog, public testing::WithParamInterface<editcase> {
 protected:
  std::string text() {
    char buffer[128] = "";
    GetDlgItemTextA(dialog, idgasketbore, buffer, sizeof buffer);
    return buffer;
  }
  void putclipboard(const char* text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    if (text != nullptr) {
      HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
      std::memcpy(GlobalLock(block), text, std::strlen(text) + 1);
      GlobalUnlock(block);
      ASSERT_NE(SetClipboardData(CF_TEXT, block), nullptr);
    }
    CloseClipboard();
  }
};

TEST_P(editcontrol, TakesWhatFitsAtTheCaret) {
  const editcase& c = GetParam();
  HWND edit = control(idgasketbore);
  SetDlgItemTextA(dialog, idgasketbore, c.text.c_str());
  if (c.limit != 0) SendMessageA(edit, EM_LIMITTEXT, c.limit, 0);
  SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(c.anchor), c.caret);
  putclipboard(c.clipboard);
  delivered.clear();
  if (c.character != pastemessage)
    SendMessageA(edit, WM_CHAR, c.character, 1);
  else
    SendMessageA(edit, WM_PASTE, 0, 0);
  EXPECT_EQ(text(), c.after);
  DWORD start = 0, end = 0;
  SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, c.startafter);
  EXPECT_EQ(end, c.endafter);
  std::vector<deliveredmessage> expected;
  if (c.notified) expected.push_back(commandfrom(idgasketbore, EN_CHANGE, edit));
  EXPECT_EQ(deliveredcommands(), expected);
}

INSTANTIATE_TEST_SUITE_P(edits, editcontrol, testing::ValuesIn(editcases),
                         [](const testing::TestParamInfo<editcase>& info) {
                           return std::string(info.param.name);
                         });

using editmessages = memorydialog;

// The program's writes are not limited and put the caret at the start, as WM_SETTEXT does.
TEST_F(editmessages, TheProgramsWritesFitNothingAndPutTheCaretFirst) {
  HWND edit = control(idrodlength);
  SendMessageA(edit, EM_LIMITTEXT, 4, 0);
  SetDlgItemTextA(dialog, idrodlength, "123456789012345678");
  char buffer[64] = "";
  GetDlgItemTextA(dialog, idrodlength, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "123456789012345678");
  EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0), 0);
  SendMessageA(edit, WM_CHAR, '7', 1);
  GetDlgItemTextA(dialog, idrodlength, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "123456789012345678") << "past its limit already, the edit takes no more";
}

TEST_F(editmessages, TheLimitIsThirtyThousandUntilSetAndZeroMeansTheLargest) {
  HWND edit = control(idrodlength);
  EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 30000);
  SendMessageA(edit, EM_LIMITTEXT, 64, 0);
  EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 64);
  SendMessageA(edit, EM_LIMITTEXT, 0, 0);
  EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
}

// Left and Up move the caret back from where it is, a selection or not; Right and Down on;
// each leaves nothing selected.
TEST_F(editmessages, TheCaretKeysMoveFromTheCaret) {
  HWND edit = control(idrodlength);
  SetDlgItemTextA(dialog, idrodlength, "123");
  SendMessageA(edit, EM_SETSEL, 0, -1);
  const struct {
    WPARAM key;
    LRESULT selection;
  } steps[] = {{VK_LEFT, MAKEWPARAM(2, 2)},  {VK_UP, MAKEWPARAM(1, 1)},
               {VK_HOME, MAKEWPARAM(0, 0)},  {VK_LEFT, MAKEWPARAM(0, 0)},
               {VK_RIGHT, MAKEWPARAM(1, 1)}, {VK_END, MAKEWPARAM(3, 3)},
               {VK_DOWN, MAKEWPARAM(3, 3)}};
  for (const auto& step : steps) {
    SendMessageA(edit, WM_KEYDOWN, step.key, 1);
    EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0), static_cast<LRESULT>(step.selection))
        << "after key 0x" << std::hex << step.key;
  }
}

// Over UTF-8 text the caret steps a whole character, and Delete takes one whole.
TEST_F(editmessages, TheCaretStepsWholeCharacters) {
  HWND edit = control(idrodlength);
  SetDlgItemTextA(dialog, idrodlength, "a\xe2\x82\xac\xc3\xa9");
  SendMessageA(edit, WM_KEYDOWN, VK_END, 1);
  SendMessageA(edit, WM_KEYDOWN, VK_LEFT, 1);
  EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0), static_cast<LRESULT>(MAKEWPARAM(4, 4)));
  SendMessageA(edit, WM_KEYDOWN, VK_LEFT, 1);
  EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0), static_cast<LRESULT>(MAKEWPARAM(1, 1)));
  SendMessageA(edit, WM_KEYDOWN, VK_RIGHT, 1);
  EXPECT_EQ(SendMessageA(edit, EM_GETSEL, 0, 0), static_cast<LRESULT>(MAKEWPARAM(4, 4)));
  SendMessageA(edit, WM_KEYDOWN, VK_DELETE, 1);
  char text[16];
  GetDlgItemTextA(dialog, idrodlength, text, sizeof text);
  EXPECT_STREQ(text, "a\xe2\x82\xac");
}

// A disabled edit takes no typing and no paste.
TEST_F(editmessages, ADisabledEditTakesNothing) {
  HWND edit = control(idborefield);
  SendMessageA(edit, WM_CHAR, '4', 1);
  SendMessageA(edit, WM_PASTE, 0, 0);
  char buffer[16] = "x";
  GetDlgItemTextA(dialog, idborefield, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "");
  EXPECT_TRUE(deliveredcommands().empty());
}

}  // namespace
