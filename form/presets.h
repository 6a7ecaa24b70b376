// The values behind the form's radio buttons, the fields the buttons own, and the lists the
// code derives from them. C++ only: the ids themselves are form/ids.h, which the resource
// script reads too.
#pragma once
#include <array>
#include <cstddef>
#include <iterator>

#include "form/ids.h"

// A radio button that stands for a fixed value. linkedtext, when there is one, is what
// choosing the button writes into the linked field (gasket bore for a bore, rod length for
// a stroke); the value is what the input step stores. Rows are in the order the input
// step tests the buttons.
struct presetbutton {
  int id;
  float value;
  const char* linkedtext;  // nullptr: the button writes nothing
};

// The caption shows three decimals; the stored value is the bore itself.
constexpr presetbutton borepresets[] = {
    {idbore3498, 3.498f, "3.550"},  {idbore3515, 3.515f, "3.550"}, {idbore3563, 3.5625f, "3.563"},
    {idbore3813, 3.8125f, "3.813"}, {idbore3875, 3.875f, "3.875"}, {idbore3938, 3.9375f, "3.938"},
    {idbore4125, 4.125f, "4.125"},  {idbore4250, 4.25f, "4.250"},
};
constexpr presetbutton strokepresets[] = {
    {idstroke3125, 3.125f, "7.270"}, {idstroke3600, 3.6f, nullptr},
    {idstroke3625, 3.625f, nullptr}, {idstroke3813, 3.8125f, "6.926"},
    {idstroke4000, 4.0f, "7.666"},   {idstroke4250, 4.25f, "7.440"},
    {idstroke4375, 4.375f, nullptr}, {idstroke4625, 4.625f, nullptr},
};
constexpr presetbutton chamberpresets[] = {
    {idchamber62, 62.0f, nullptr},
    {idchamber67, 67.0f, nullptr},
    {idchamber78, 78.0f, nullptr},
    {idchamber85, 85.0f, nullptr},
};

// "Other:" and option buttons each own the edit field beside them; a field is enabled only
// while its button is the chosen one of its group.
struct ownedfield {
  int button;
  int field;
};
constexpr ownedfield ownedfields[] = {
    {idboreother, idborefield},          {idstrokeother, idstrokefield},
    {iddomevolume, iddomefield},         {idinchdownvolume, idinchdownfield},
    {idchamberother, idchamberfield},    {idheightbelow, idheightbelowfield},
    {idheightabove, idheightabovefield},
};

// The fields no button owns, always enabled.
constexpr int freefields[] = {idgasketbore, idgasketthickness, idintakeclose, idrodlength};

// The most characters the operator can type or paste into a field: far more than any field
// shows, so the operator never meets it, and few enough that no paste costs the edit time.
constexpr int fieldtextlimit = 64;

// How many radio buttons the form has: every preset, every button that owns a field, and
// the piston height's "Zero", which neither stands for a value nor owns a field.
constexpr std::size_t radiobuttoncount = std::size(borepresets) + std::size(strokepresets) +
                                         std::size(chamberpresets) + std::size(ownedfields) + 1;
using radiobuttonlist = std::array<int, radiobuttoncount>;

template <std::size_t n>
constexpr void appendpresetids(const presetbutton (&table)[n], radiobuttonlist* ids,
                               std::size_t* count) {
  for (const presetbutton& preset : table) (*ids)[(*count)++] = preset.id;
}

// Every radio button of the form, in id order so each group's buttons come together; a
// button's group is its hundred. Worked out at compile time, so the program carries no
// second list and no allocation to build one.
constexpr radiobuttonlist radiobuttons() {
  radiobuttonlist ids{};
  std::size_t count = 0;
  appendpresetids(borepresets, &ids, &count);
  appendpresetids(strokepresets, &ids, &count);
  appendpresetids(chamberpresets, &ids, &count);
  for (const ownedfield& owned : ownedfields) ids[count++] = owned.button;
  ids[count++] = idheightzero;
  for (std::size_t i = 1; i < count; ++i)
    for (std::size_t j = i; j > 0 && ids[j - 1] > ids[j]; --j) {
      int before = ids[j - 1];
      ids[j - 1] = ids[j];
      ids[j] = before;
    }
  return ids;
}

constexpr bool isradiobutton(int id) {
  for (int button : radiobuttons())
    if (button == id) return true;
  return false;
}
