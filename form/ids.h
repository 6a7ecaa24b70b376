// Control ids of the calculator form and the preset values behind its radio buttons.
// Ids run one hundred per input group: 2xx bore, 3xx stroke, 4xx piston dome, 5xx chamber,
// 6xx piston height, 7xx head gasket, 8xx cam timing. The resource script uses the same
// numbers; a test holds the two together.
#pragma once

// Commands.
constexpr int idcalculate = 1;  // the default push button; Enter sends it too
constexpr int idexit = 2;       // File > Exit; Escape and the close box send it too
constexpr int idabout = 100;    // Help > About...

constexpr int iddialog = 102;   // the dialog template
constexpr int idicon = 101;     // asked for at start-up; the resources carry no such icon
constexpr int idgroupbox = 103;  // shared by every group box, never addressed
constexpr int idlabel = 104;     // shared by every label, never addressed

// Bore.
constexpr int idboreother = 208;
constexpr int idborefield = 209;
// Stroke.
constexpr int idstrokeother = 306;
constexpr int idstrokefield = 307;
// Piston dome.
constexpr int iddomevolume = 400;
constexpr int iddomefield = 401;
constexpr int idinchdownvolume = 402;  // volume measured with the piston one inch down
constexpr int idinchdownfield = 403;
// Chamber.
constexpr int idchamberother = 502;
constexpr int idchamberfield = 503;
// Piston height.
constexpr int idheightzero = 600;
constexpr int idheightbelow = 601;
constexpr int idheightbelowfield = 602;
constexpr int idheightabove = 603;
constexpr int idheightabovefield = 604;
// Head gasket.
constexpr int idgasketbore = 700;
constexpr int idgasketthickness = 701;
// Cam timing.
constexpr int idintakeclose = 800;
constexpr int idrodlength = 801;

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
    {200, 3.498f, "3.550"},  {201, 3.515f, "3.550"}, {202, 3.5625f, "3.563"},
    {203, 3.8125f, "3.813"}, {204, 3.875f, "3.875"}, {205, 3.9375f, "3.938"},
    {206, 4.125f, "4.125"},  {207, 4.25f, "4.250"},
};
constexpr presetbutton strokepresets[] = {
    {300, 3.125f, "7.270"},  {301, 3.6f, nullptr},   {302, 3.625f, nullptr},
    {303, 3.8125f, "6.926"}, {304, 4.0f, "7.666"},   {305, 4.25f, "7.440"},
    {308, 4.375f, nullptr},  {309, 4.625f, nullptr},
};
constexpr presetbutton chamberpresets[] = {
    {500, 62.0f, nullptr}, {501, 67.0f, nullptr}, {504, 78.0f, nullptr}, {505, 85.0f, nullptr},
};

// "Other:" and option buttons each own the edit field beside them; a field is enabled only
// while its button is the chosen one of its group.
struct ownedfield {
  int button;
  int field;
};
constexpr ownedfield ownedfields[] = {
    {idboreother, idborefield},         {idstrokeother, idstrokefield},
    {iddomevolume, iddomefield},        {idinchdownvolume, idinchdownfield},
    {idchamberother, idchamberfield},   {idheightbelow, idheightbelowfield},
    {idheightabove, idheightabovefield},
};

// Every radio button of the form. A button's group is its hundred (id / 100).
constexpr int radiobuttonids[] = {
    200, 201, 202, 203, 204, 205, 206, 207, 208,       // bore
    300, 301, 302, 303, 304, 305, 306, 308, 309,       // stroke
    iddomevolume, idinchdownvolume,                    // piston dome
    500, 501, idchamberother, 504, 505,                // chamber
    idheightzero, idheightbelow, idheightabove,        // piston height
};
