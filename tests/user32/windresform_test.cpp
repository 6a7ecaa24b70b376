// The form as windres compiles it for Windows, read back from the binary resource file and
// held to what our Linux layer reads from the same script: one form on both platforms.
#include <gtest/gtest.h>

#include <cctype>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "form/ids.h"
#include "user32/resourcescript/acceleratortemplate.h"
#include "user32/resourcescript/dialogtemplate.h"
#include "platform.h"

namespace {

// Documented Win32 values the comparison needs beyond those our layer declares.
constexpr uint32_t wsgroup = 0x00020000;
constexpr uint32_t wstabstop = 0x00010000;
constexpr uint32_t wsborder = 0x00800000;
constexpr uint32_t esautohscroll = 0x0080;
constexpr uint16_t buttonclass = 0x80, editclass = 0x81, staticclass = 0x82;
constexpr uint16_t dialogtype = 5;
constexpr uint16_t menutype = 4, acceleratortype = 9;
constexpr uint16_t mfpopup = 0x10, mfend = 0x80;  // a menu item's flags
constexpr uint16_t fvirtkey = 0x01, fshift = 0x04, fcontrol = 0x08, falt = 0x10;

struct compiledcontrol {
  uint32_t style;
  int x, y, width, height, id;
  uint16_t classatom;
  std::string classname;  // a class named, not one of the system's atoms
  std::string caption;
};

struct compileddialog {
  uint32_t style;
  int width, height;
  std::string caption, fontface;
  int fontpoints;
  int fontcharset;
  std::vector<compiledcontrol> controls;
};

// A little-endian reader over the .res bytes; reading past the end yields zeros and sets
// overrun, so a malformed file fails the test instead of the process.
struct bytereader {
  const std::vector<unsigned char>& bytes;
  size_t at = 0;
  bool overrun = false;

  uint32_t read(int size) {
    if (at + size > bytes.size()) {
      overrun = true;
      at = bytes.size();
      return 0;
    }
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= uint32_t{bytes[at + i]} << (8 * i);
    at += size;
    return value;
  }
  void align() { at = (at + 3) & ~size_t{3}; }
  // A string of 16-bit characters (ours are all ASCII), or 0xFFFF and an ordinal.
  std::string textorordinal(uint16_t* ordinal = nullptr) {
    uint16_t first = static_cast<uint16_t>(read(2));
    if (first == 0xFFFF) {
      uint16_t value = static_cast<uint16_t>(read(2));
      if (ordinal) *ordinal = value;
      return "#" + std::to_string(value);
    }
    std::string text;
    for (uint16_t c = first; c != 0 && !overrun; c = static_cast<uint16_t>(read(2)))
      text += static_cast<char>(c);
    return text;
  }
};

compileddialog readdialogex(bytereader& r) {
  compileddialog d{};
  r.read(2);  // version 1
  EXPECT_EQ(r.read(2), 0xFFFFu) << "an extended template";
  r.read(4);  // help id
  r.read(4);  // extended style
  d.style = r.read(4);
  int count = static_cast<int>(r.read(2));
  r.read(2);  // x
  r.read(2);  // y
  d.width = static_cast<int>(r.read(2));
  d.height = static_cast<int>(r.read(2));
  r.textorordinal();  // menu
  r.textorordinal();  // class
  d.caption = r.textorordinal();
  d.fontpoints = static_cast<int>(r.read(2));
  r.read(2);  // weight
  r.read(1);  // italic
  d.fontcharset = static_cast<int>(r.read(1));
  d.fontface = r.textorordinal();
  for (int i = 0; i < count && !r.overrun; ++i) {
    r.align();
    compiledcontrol c{};
    r.read(4);  // help id
    r.read(4);  // extended style
    c.style = r.read(4);
    c.x = static_cast<int16_t>(r.read(2));
    c.y = static_cast<int16_t>(r.read(2));
    c.width = static_cast<int16_t>(r.read(2));
    c.height = static_cast<int16_t>(r.read(2));
    c.id = static_cast<int>(r.read(4));
    c.classname = r.textorordinal(&c.classatom);
    c.caption = r.textorordinal();
    r.at += r.read(2);  // creation data
    d.controls.push_back(c);
  }
  return d;
}

// Walks the resource file's entries to the resource of the type and id; the reader is left
// at its data.
bool findresource(bytereader& r, uint16_t wantedtype, int id) {
  while (r.at < r.bytes.size() && !r.overrun) {
    size_t start = r.at;
    uint32_t datasize = r.read(4);
    uint32_t headersize = r.read(4);
    uint16_t type = 0, name = 0;
    r.textorordinal(&type);
    r.textorordinal(&name);
    size_t data = start + headersize;
    if (type == wantedtype && name == id) {
      r.at = data;
      return true;
    }
    r.at = data + datasize;
    r.align();
  }
  return false;
}

bool finddialog(const std::vector<unsigned char>& bytes, int id, compileddialog* out) {
  bytereader r{bytes};
  if (!findresource(r, dialogtype, id)) return false;
  *out = readdialogex(r);
  return !r.overrun;
}

uint16_t classfor(controlkind kind) {
  if (kind == controlkind::edit) return editclass;
  return kind == controlkind::label ? staticclass : buttonclass;
}

uint32_t typebitsfor(controlkind kind) {
  switch (kind) {
    case controlkind::radiobutton:
      return BS_AUTORADIOBUTTON;
    case controlkind::groupbox:
      return BS_GROUPBOX;
    case controlkind::defpushbutton:
      return BS_DEFPUSHBUTTON;
    default:
      return 0;
  }
}

// The form and each dialog of its Tools menu.
struct compiledcase {
  const char* name;
  int id;
};
std::ostream& operator<<(std::ostream& out, const compiledcase& c) { return out << c.name; }
const compiledcase compiledcases[] = {
    {"form", iddialog},
    {"intake", idintaketool},
    {"target", idtargettool},
    {"altitude", idaltitudetool},
    {"chart", idcharttool},
    {"sheet", idsheettool},
    {"metric", idmetrictool},
    {"compare", idcomparetool},
};

class windresform : public testing::TestWithParam<compiledcase> {
 protected:
  void SetUp() override {
    std::ifstream file(COMPCALC_COMPILED_RESOURCES, std::ios::binary);
    ASSERT_TRUE(file) << COMPCALC_COMPILED_RESOURCES;
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_TRUE(finddialog(bytes, GetParam().id, &compiled))
        << "no dialog " << GetParam().id << " in the compiled resources";
    read = finddialogtemplate(GetParam().id);
    ASSERT_NE(read, nullptr);
  }
  compileddialog compiled;
  const dialogtemplate* read = nullptr;
};

TEST_P(windresform, TheDialogsFrameAgrees) {
  EXPECT_EQ(compiled.width, read->width);
  EXPECT_EQ(compiled.height, read->height);
  EXPECT_EQ(compiled.caption, read->caption);
  EXPECT_EQ(compiled.fontface, read->fontface);
  EXPECT_EQ(compiled.fontpoints, read->fontpoints);
  EXPECT_EQ(compiled.fontcharset, read->fontcharset);
}

TEST_P(windresform, EveryControlAgreesWithWhatTheLayerReads) {
  ASSERT_EQ(compiled.controls.size(), read->controls.size());
  for (size_t i = 0; i < compiled.controls.size(); ++i) {
    const compiledcontrol& c = compiled.controls[i];
    const controltemplate& t = read->controls[i];
    SCOPED_TRACE("row " + std::to_string(i + 1) + ", id " + std::to_string(t.id));
    EXPECT_EQ(c.id, t.id);
    EXPECT_EQ(c.caption, t.caption);
    EXPECT_EQ(c.x, t.x);
    EXPECT_EQ(c.y, t.y);
    EXPECT_EQ(c.width, t.width);
    EXPECT_EQ(c.height, t.height);
    if (t.kind == controlkind::custom) {
      // The program's own class, by the name it registers; no style but the ones given.
      // windres writes the name in capitals, and Win32 finds a class whatever the case.
      std::string upper = t.classname;
      for (char& letter : upper)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
      EXPECT_EQ(c.classname, upper);
      EXPECT_EQ(c.style & 0xFFFF, 0u);
    } else {
      EXPECT_EQ(c.classatom, classfor(t.kind));
      EXPECT_EQ(c.style & BS_TYPEMASK, typebitsfor(t.kind));
    }
    EXPECT_EQ((c.style & wsgroup) != 0, t.groupstart);
    EXPECT_EQ((c.style & wstabstop) != 0, t.tabstop);
    EXPECT_EQ((c.style & WS_DISABLED) != 0, t.disabled);
    if (t.kind == controlkind::edit) {
      // Without auto-scroll a Win32 edit refuses what does not fit its width.
      EXPECT_EQ(c.style & esautohscroll, 0u);
      EXPECT_NE(c.style & wsborder, 0u);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(dialogs, windresform, testing::ValuesIn(compiledcases),
                         [](const auto& info) { return std::string(info.param.name); });

// The compiled resources beside the dialogs: the menu and the accelerator table.
class windresresources : public testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(COMPCALC_COMPILED_RESOURCES, std::ios::binary);
    ASSERT_TRUE(file) << COMPCALC_COMPILED_RESOURCES;
    bytes.assign(std::istreambuf_iterator<char>(file), {});
    read = finddialogtemplate(iddialog);
    ASSERT_NE(read, nullptr);
  }
  std::vector<unsigned char> bytes;
  const dialogtemplate* read = nullptr;
};

// The menu resource: each popup's caption, then its items (a separator has no caption and
// command 0) up to the one flagged last.
TEST_F(windresresources, TheMenuAgreesWithWhatTheLayerReads) {
  bytereader r{bytes};
  ASSERT_TRUE(findresource(r, menutype, idmenu));
  r.read(2);  // version 0
  r.read(2);  // header size 0
  std::vector<menutemplate> compiledmenu;
  for (bool lastpopup = false; !lastpopup && !r.overrun;) {
    uint16_t flags = static_cast<uint16_t>(r.read(2));
    ASSERT_NE(flags & mfpopup, 0) << "our menu bar holds popups only";
    lastpopup = (flags & mfend) != 0;
    menutemplate popup{r.textorordinal(), {}};
    for (bool lastitem = false; !lastitem && !r.overrun;) {
      uint16_t itemflags = static_cast<uint16_t>(r.read(2));
      lastitem = (itemflags & mfend) != 0;
      menuitemtemplate item;
      item.command = static_cast<int>(r.read(2));
      item.caption = r.textorordinal();
      item.separator = item.command == 0 && item.caption.empty();
      popup.items.push_back(item);
    }
    compiledmenu.push_back(popup);
  }
  ASSERT_FALSE(r.overrun);
  const std::vector<menutemplate>& menu = read->menu;
  ASSERT_EQ(compiledmenu.size(), menu.size());
  for (size_t i = 0; i < menu.size(); ++i) {
    EXPECT_EQ(compiledmenu[i].caption, menu[i].caption);
    ASSERT_EQ(compiledmenu[i].items.size(), menu[i].items.size()) << menu[i].caption;
    for (size_t j = 0; j < menu[i].items.size(); ++j) {
      SCOPED_TRACE(menu[i].caption + " item " + std::to_string(j));
      EXPECT_EQ(compiledmenu[i].items[j].caption, menu[i].items[j].caption);
      EXPECT_EQ(compiledmenu[i].items[j].command, menu[i].items[j].command);
      EXPECT_EQ(compiledmenu[i].items[j].separator, menu[i].items[j].separator);
    }
  }
}

// The accelerator table: eight bytes an entry, the last flagged; the layer's keys the same.
TEST_F(windresresources, TheAcceleratorsAgreeWithWhatTheLayerReads) {
  bytereader r{bytes};
  ASSERT_TRUE(findresource(r, acceleratortype, idaccelerators));
  const acceleratortable* table = findacceleratortable(std::to_string(idaccelerators));
  ASSERT_NE(table, nullptr);
  size_t entry = 0;
  for (bool last = false; !last && !r.overrun; ++entry) {
    uint16_t flags = static_cast<uint16_t>(r.read(2));
    int key = static_cast<int>(r.read(2));
    int command = static_cast<int>(r.read(2));
    r.read(2);  // padding
    last = (flags & mfend) != 0;
    ASSERT_LT(entry, table->entries.size());
    const acceleratortemplate& read = table->entries[entry];
    SCOPED_TRACE("entry " + std::to_string(entry));
    EXPECT_NE(flags & fvirtkey, 0);
    EXPECT_EQ(key, read.key);
    EXPECT_EQ(command, read.command);
    EXPECT_EQ((flags & fcontrol) != 0, read.control);
    EXPECT_EQ((flags & fshift) != 0, read.shift);
    EXPECT_EQ((flags & falt) != 0, read.alt);
  }
  EXPECT_EQ(entry, table->entries.size());
}

}  // namespace
