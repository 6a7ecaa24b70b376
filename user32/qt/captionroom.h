// Base units in which every caption of a template fits its control. The template's
// widths were chosen for its own face; another face (the desktop's font on Linux) sets
// some captions wider against its average letter, and a label would break its line or a
// radio button lose the end of its text. The width unit is raised, a pixel at a time,
// until none does; the height unit stays the font's.
#pragma once
#include <QFont>
#include <QStyle>

#include "user32/resourcescript/dialogtemplate.h"
#include "user32/qt/dialogunits.h"

// The font's base units (baseunitsof), the width raised to the least whole pixel at which
// each label, radio button and push button has room for its caption as the style draws it.
dialogbaseunits fittingbaseunits(const dialogtemplate& source, const QFont& font,
                                 const QStyle& style);
