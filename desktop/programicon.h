// The program's icon for its windows, drawn from desktop/org.compcalc.Compcalc.svg at
// build time and carried in the program.
#pragma once
#include <QIcon>

// The icon at each size a window manager shows a window's icon at (16 to 64 pixels); the
// desktop takes the larger ones from the icon theme. Needs a QGuiApplication. The pixels
// are ready in the program: nothing is decoded and no image-format plugin is loaded.
QIcon programicon();
