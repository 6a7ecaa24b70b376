// The in-memory dialog measures a field's text as the Win32 dialog does, so it fits exactly
// what the real dialog fits: by the advances of the form's font, 8-point MS Sans Serif at
// 96 dots an inch (as measured under Wine), and the text area the dialog manager gives an
// edit of the template's width. The Qt window measures with its own font instead.
#pragma once
#include <string>

// The text's width in pixels, one advance a byte.
int win32textwidth(const std::string& text);
// The width an edit without auto-scroll has for its text, for a template width in dialog
// units: the edit in pixels less its sunken border and the text's margins.
int win32editwidth(int templatewidth);
