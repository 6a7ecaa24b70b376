// The menu from the keyboard in memory: Alt alone, F10 and Alt with a letter make the menu
// active; while it is, its own loop takes every key (the arrows move, Enter chooses,
// Escape closes the open menu and then leaves, Alt and F10 leave) and dispatches the
// rest; a chosen item is posted to the dialog once the menu is left, and the focus is
// where it was.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/user32/memorydialog.h"
#include "user32/menus.h"

namespace {

struct stroke {
  UINT message;
  WPARAM key;
  LPARAM bits;
  int target = 0;  // the control it is posted to; 0 for the one with the focus
};
using strokes = std::vector<stroke>;

constexpr LPARAM up = static_cast<LPARAM>(0xC0000001u), alt = 1 << 29;
strokes keys(std::vector<WPARAM> pressed) {
  strokes s;
  for (WPARAM k : pressed) {
    s.push_back({WM_KEYDOWN, k, 1});
    s.push_back({WM_KEYUP, k, up});
  }
  return s;
}
const strokes f10 = {{WM_SYSKEYDOWN, VK_F10, 1}, {WM_SYSKEYUP, VK_F10, up}};
const strokes altalone = {{WM_SYSKEYDOWN, VK_MENU, 1 | alt}, {WM_SYSKEYUP, VK_MENU, up}};
strokes altwith(WPARAM letter) {
  return {{WM_SYSKEYDOWN, VK_MENU, 1 | alt},
          {WM_SYSKEYDOWN, letter, 1 | alt},
          {WM_SYSKEYUP, letter, up | alt},
          {WM_KEYUP, VK_MENU, up}};
}
strokes operator+(strokes a, const strokes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct menustate {
  bool active;
  int item;  // 0 the window menu, 1 File, 2 Tools, 3 Help
  bool open;
  int entry;
  friend bool operator==(const menustate& a, const menustate& b) {
    return a.active == b.active &&
           (!a.active || (a.item == b.item && a.open == b.open && (!a.open || a.entry == b.entry)));
  }
  friend std::ostream& operator<<(std::ostream& out, const menustate& m) {
    if (!m.active) return out << "no menu";
    return out << "item " << m.item << (m.open ? " open at " + std::to_string(m.entry) : " closed");
  }
};
const menustate nomenu{false, 0, false, 0};

struct menucase {
  const char* name;
  strokes pressed;
  menustate after;
  std::vector<int> commands;  // WM_COMMAND ids the dialog hears once the menu is left
};
std::ostream& operator<<(std::ostream& out, const menucase& c) {
  return out << c.name;
}

const menucase menucases[] = {
    // Into the menu: the bar with File highlighted, or the menu the letter names, open.
    {"f10highlightsfile", f10, {true, 1, false, 0}, {}},
    {"altalonehighlightsfile", altalone, {true, 1, false, 0}, {}},
    {"altletteropensitsmenu", altwith('H'), {true, 3, true, 0}, {}},
    {"altletteropensthemiddlemenu", altwith('T'), {true, 2, true, 0}, {}},
    {"altletterofnomenu", altwith('X'), nomenu, {}},
    // Leaving: Escape closes the open menu first; Alt and F10 leave at once.
    {"escapeclosesthemenu", altwith('F') + keys({VK_ESCAPE}), {true, 1, false, 0}, {}},
    {"escapeleaves", altwith('F') + keys({VK_ESCAPE, VK_ESCAPE}), nomenu, {}},
    {"altleaves", altwith('F') + altalone, nomenu, {}},
    {"f10leaves", f10 + f10, nomenu, {}},
    // Moving: Right and Left round the bar through the window menu; Down, Up and Enter open.
    {"right", f10 + keys({VK_RIGHT}), {true, 2, false, 0}, {}},
    {"rightround", f10 + keys({VK_RIGHT, VK_RIGHT, VK_RIGHT}), {true, 0, false, 0}, {}},
    {"left", f10 + keys({VK_LEFT}), {true, 0, false, 0}, {}},
    {"downopens", f10 + keys({VK_DOWN}), {true, 1, true, 0}, {}},
    {"upopens", f10 + keys({VK_UP}), {true, 1, true, 0}, {}},
    {"enteropens", f10 + keys({VK_RETURN}), {true, 1, true, 0}, {}},
    {"rightinanopenmenuopensthenext", altwith('F') + keys({VK_RIGHT}), {true, 2, true, 0}, {}},
    // Within an open menu Down and Up go round its items, past the separator.
    {"downinamenu", altwith('F') + keys({VK_DOWN}), {true, 1, true, 1}, {}},
    {"downpasttheseparator",
     altwith('F') + keys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}),
     {true, 1, true, 5},
     {}},
    {"upround", altwith('F') + keys({VK_UP}), {true, 1, true, 5}, {}},
    {"downinthewindowmenu", f10 + keys({VK_LEFT, VK_DOWN, VK_DOWN}), {true, 0, true, 1}, {}},
    {"uppastthewindowmenuseparator", f10 + keys({VK_LEFT, VK_DOWN, VK_UP}), {true, 0, true, 6}, {}},
    // A letter: the bar's menu it names opens; in an open menu, its item is chosen.
    {"letteronthebar", f10 + keys({'H'}), {true, 3, true, 0}, {}},
    {"letterofnothing", f10 + keys({'Q'}), {true, 1, false, 0}, {}},
    {"letterinanopenmenu", altwith('F') + keys({'X'}), nomenu, {idexit}},
    // Choosing: Enter on the highlighted item, posted once the menu is left.
    {"enterchoosesthefirst", altwith('F') + keys({VK_RETURN}), nomenu, {idnewbuild}},
    {"enterchoosesexit", altwith('F') + keys({VK_UP, VK_RETURN}), nomenu, {idexit}},
    {"enterchoosesabout",
     f10 + keys({VK_RIGHT, VK_RIGHT, VK_RETURN, VK_RETURN}),
     nomenu,
     {idabout}},
    {"disabledrestoreonlyleaves", f10 + keys({VK_LEFT, VK_RETURN, VK_RETURN}), nomenu, {}},
    {"windowmenuclose", f10 + keys({VK_LEFT, VK_DOWN, VK_UP, VK_RETURN}), nomenu, {IDCANCEL}},
    // Move takes the keys going down, a Tab among them, until Escape lets the window go; the
    // window stays where it is (user32/README.md).
    {"windowmenumovetakesthekeys",
     f10 + keys({VK_LEFT, VK_DOWN, VK_DOWN, VK_RETURN, VK_TAB, VK_ESCAPE}),
     nomenu,
     {}},
};

// The operator presses the strokes one at a time, each once the program has read the one
// before, to the control with the focus, as formsession does; the state of the menu is
// noted before each.
class menukeys : public memorydialog, public testing::WithParamInterface<menucase> {
 protected:
  memorybackendhooks hooks() override {
    memorybackendhooks h;
    h.idle = [this] {
      if (beforeeach) beforeeach();
      if (next == pressed.size()) return false;
      seen.push_back(state());
      const stroke& s = pressed[next++];
      HWND target = s.target != 0 ? control(s.target) : dialog->focus;
      return postoperatorinput(target != nullptr ? target : dialog, s.message, s.key, s.bits);
    };
    return h;
  }
  static menustate state() {
    const menutracking& m = activemenu();
    return {m.owner != nullptr, m.item, m.open, m.entry};
  }
  void runloop() {
    MSG m;
    while (GetMessageA(&m, nullptr, 0, 0)) {
      if (IsWindow(dialog) && IsDialogMessageA(dialog, &m)) continue;
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  void runloopwith(std::function<void()> look) {
    beforeeach = std::move(look);
    runloop();
  }
  strokes pressed;
  size_t next = 0;
  std::vector<menustate> seen;
  std::function<void()> beforeeach;
};

TEST_P(menukeys, TakeEveryKeyWhileActive) {
  const menucase& c = GetParam();
  clickcontrol(control(505));
  delivered.clear();
  pressed = c.pressed + keys({VK_TAB});  // a key after the last, to see the menu as it was
  runloop();
  ASSERT_EQ(seen.size(), pressed.size());
  EXPECT_EQ(seen[seen.size() - 2], c.after) << "the menu after the keys";
  std::vector<int> commands;
  for (const deliveredmessage& m : deliveredcommands()) commands.push_back(m.id);
  EXPECT_EQ(commands, c.commands);
  if (c.commands.empty()) {
    EXPECT_EQ(focusid(), c.after.active ? 505 : 600) << "the focus stayed, so Tab moves from it";
  }
}

INSTANTIATE_TEST_SUITE_P(menus, menukeys, testing::ValuesIn(menucases),
                         [](const testing::TestParamInfo<menucase>& info) {
                           return std::string(info.param.name);
                         });

// Everything but the keys is dispatched while the menu is active: a click lands, and the
// menu stays.
TEST_F(menukeys, OtherInputIsDispatchedMeanwhile) {
  pressed = f10 + strokes{{BM_CLICK, 0, 0, 204}} + keys({VK_ESCAPE});
  runloop();
  EXPECT_EQ(IsDlgButtonChecked(dialog, 204), static_cast<UINT>(BST_CHECKED));
  ASSERT_EQ(seen.size(), pressed.size());
  EXPECT_TRUE(seen[3].active) << "the click left the menu active";
  EXPECT_FALSE(state().active);
}

TEST_F(menukeys, TheThreadIsInMenuModeWhileTheMenuIsActive) {
  pressed = f10 + keys({VK_ESCAPE});
  GUITHREADINFO during{};
  during.cbSize = sizeof during;
  runloopwith([&] {
    if (next == f10.size()) {
      EXPECT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &during));
    }
  });
  EXPECT_EQ(during.flags & GUI_INMENUMODE, static_cast<DWORD>(GUI_INMENUMODE));
  EXPECT_EQ(during.hwndMenuOwner, dialog);
  EXPECT_EQ(during.hwndFocus, control(200));
  GUITHREADINFO after{};
  after.cbSize = sizeof after;
  EXPECT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &after));
  EXPECT_EQ(after.flags & GUI_INMENUMODE, 0u);
  EXPECT_EQ(after.hwndMenuOwner, nullptr);
}

}  // namespace
