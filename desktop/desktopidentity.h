// Who the program is to the desktop: the id its launcher and metainfo are named by, and
// the icon its windows show.
#pragma once

// The desktop id: desktop/org.compcalc.Compcalc.desktop, its StartupWMClass, the icon's
// name in the theme and the AppStream id.
inline constexpr const char desktopid[] = "org.compcalc.Compcalc";

// Ties the application to its launcher: the application name (the class of WM_CLASS on
// X11) and the desktop file name (the app id on Wayland) are the desktop id, and every
// window shows the program's icon (_NET_WM_ICON). Needs a QGuiApplication, and is called
// before the first window is made: Qt reads WM_CLASS once, when it makes the first window.
void takedesktopidentity();
