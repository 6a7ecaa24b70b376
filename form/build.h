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
    {"3.498", 200}, {"3.515", 201}, {"3.563", 202}, {"3.813", 203},         {"3.875", 204},
    {"3.938", 205}, {"4.125", 206}, {"4.250", 207}, {"other", idboreother},
};
constexpr buildchoice strokechoices[] = {
    {"3.125", 300}, {"3.600", 301}, {"3.625", 302}, {"3.813", 303},           {"4.000", 304},
    {"4.250", 305}, {"4.375", 308}, {"4.625", 309}, {"other", idstrokeother},
};
constexpr buildchoice domechoices[] = {
    {"volume", iddomevolume},
    {"inchdown", idinchdownvolume},
};
constexpr buildchoice chamberchoices[] = {
    {"62cc", 500}, {"67cc", 501}, {"78cc", 504}, {"85cc", 505}, {"other", idchamberother},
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
    choicesetting("bore", 200, idboreother, borechoices),
    textsetting("bore.other", idborefield),
    choicesetting("stroke", 300, 309, strokechoices),
    textsetting("stroke.other", idstrokefield),
    choicesetting("dome", iddomevolume, idinchdownvolume, domechoices),
    textsetting("dome.volume", iddomefield),
    textsetting("dome.inchdown", idinchdownfield),
    choicesetting("chamber", 500, 505, chamberchoices),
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
