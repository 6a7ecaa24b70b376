// A build: the whole form as the operator left it, each group's chosen button and every
// field's text, as a build file keeps it. The settings below name them in the file.
#pragma once
#include "form/ids.h"

// One button of a group as a build file names it.
struct buildchoice {
  const char* name;
  int button;
};

enum class settingkind { choice, text };

// One line of a build file. A choice names the checked button of the radio buttons
// firstid..lastid (the range CheckRadioButton takes); a text is the field firstid.
struct buildsetting {
  const char* name;
  settingkind kind;
  int firstid;
  int lastid;
  const buildchoice* choices;
  int choicecount;
};

// The preset buttons are named by their captions, so the file reads as the form does.
constexpr buildchoice borechoices[] = {
    {"3.498", idbore3498}, {"3.515", idbore3515}, {"3.563", idbore3563},
    {"3.813", idbore3813}, {"3.875", idbore3875}, {"3.938", idbore3938},
    {"4.125", idbore4125}, {"4.250", idbore4250}, {"other", idboreother},
};
constexpr buildchoice strokechoices[] = {
    {"3.125", idstroke3125}, {"3.600", idstroke3600}, {"3.625", idstroke3625},
    {"3.813", idstroke3813}, {"4.000", idstroke4000}, {"4.250", idstroke4250},
    {"4.375", idstroke4375}, {"4.625", idstroke4625}, {"other", idstrokeother},
};
constexpr buildchoice domechoices[] = {
    {"volume", iddomevolume},
    {"inchdown", idinchdownvolume},
};
constexpr buildchoice chamberchoices[] = {
    {"62cc", idchamber62}, {"67cc", idchamber67},     {"78cc", idchamber78},
    {"85cc", idchamber85}, {"other", idchamberother},
};
constexpr buildchoice heightchoices[] = {
    {"zero", idheightzero},
    {"below", idheightbelow},
    {"above", idheightabove},
};

// The word for a group with no button checked, as a new form starts.
constexpr const char* nochoice = "none";

template <int count>
constexpr buildsetting choicesetting(const char* name, int first, int last,
                                     const buildchoice (&choices)[count]) {
  return {name, settingkind::choice, first, last, choices, count};
}
constexpr buildsetting textsetting(const char* name, int field) {
  return {name, settingkind::text, field, field, nullptr, 0};
}

// In the order of the form and of a saved file: each group, then the fields it owns.
constexpr buildsetting buildsettings[] = {
    choicesetting("bore", idbore3498, idboreother, borechoices),
    textsetting("bore.other", idborefield),
    choicesetting("stroke", idstroke3125, idstroke4625, strokechoices),
    textsetting("stroke.other", idstrokefield),
    choicesetting("dome", iddomevolume, idinchdownvolume, domechoices),
    textsetting("dome.volume", iddomefield),
    textsetting("dome.inchdown", idinchdownfield),
    choicesetting("chamber", idchamber62, idchamber85, chamberchoices),
    textsetting("chamber.other", idchamberfield),
    choicesetting("height", idheightzero, idheightabove, heightchoices),
    textsetting("height.below", idheightbelowfield),
    textsetting("height.above", idheightabovefield),
    textsetting("gasket.bore", idgasketbore),
    textsetting("gasket.thickness", idgasketthickness),
    textsetting("cam.intakeclose", idintakeclose),
    textsetting("cam.rodlength", idrodlength),
};
constexpr int buildsettingcount = sizeof buildsettings / sizeof buildsettings[0];

// What a field's text may hold in a build: far more than any of the form's narrow fields
// shows, so nothing typed is cut, yet a damaged file cannot fill a field with pages.
constexpr int buildtextcapacity = 64;
// A text's room in the record: one character more than a build holds, so a longer text
// on the form still differs from every build, and the terminator.
constexpr int buildtextroom = buildtextcapacity + 2;

// The whole form, by setting: for a choice the checked button's id (0: none), for a text
// the field's text.
struct build {
  int chosen[buildsettingcount];
  char text[buildsettingcount][buildtextroom];
};

bool operator==(const build& a, const build& b);
inline bool operator!=(const build& a, const build& b) {
  return !(a == b);
}

// The form as it starts: the usual gasket and the piston flush with the deck (WinMain's
// presets), nothing else chosen or typed. A setting a file leaves out takes this value.
build startbuild();
// Writes a text setting, cut to the record's room.
void settext(build* b, int setting, const char* text);
