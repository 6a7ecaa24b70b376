// A field's text measured as the Win32 dialog measures it, so our layer's edits take what
// the real dialog's take: by the advances of the form's font, 8-point MS Sans Serif at 96
// dots an inch (as measured under Wine), against the text area the dialog manager gives an
// edit of the template's width. The in-memory dialog fits by this alone; the Qt window by
// this and by what its own font shows. Fixed metrics depart from Win32: user32/README.md.
#pragma once
#include <string>

// The text's width in pixels, one advance a character of its UTF-8, and the height of its
// line.
int win32textwidth(const std::string& text);
int win32textheight();
// The dialog's base units in pixels: the average width of the 52 letters, and the height.
int win32baseunitx();
// The width an edit without auto-scroll has for its text, for a template width in dialog
// units: the edit in pixels less its sunken border and the text's margins.
int win32editwidth(int templatewidth);
// Whether the text fits an edit of the template's width in the Win32 dialog.
bool win32fits(const std::string& text, int templatewidth);
