#!/usr/bin/env bash
# Takes the README's screenshots of the Linux window: docs/linux.png, the window as it
# starts, docs/linux-results.png, the results box of the README's worked example, and
# docs/tools-intake.png, tools-target.png and tools-altitude.png, each Tools dialog with the
# README's figures worked out, and docs/linux-chart.png, its intake closing chart made
# larger, then docs/tools-metric.png, tools-sheet.png and tools-compare.png. All with their title bar and icon, on an Xvfb server of their own with openbox as
# the window manager, in the desktop's default font and colours. Where the Windows program
# is built (build-windows), its chart under Wine as well, as it opens:
# docs/windows-chart.png.
# Usage: tools/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh build screenshots
cmake --preset default >/dev/null
cmake --build --preset default --target compcalc

scratch=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

exec 3>"$scratch/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 2>/dev/null &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$scratch/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
mkdir -m 700 "$scratch/runtime"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch/runtime" build/compcalc &
pids+=($!)

# The id of the first window titled exactly so, once it is mapped and framed.
windowtitled() {
  for _ in $(seq 100); do
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS | grep -q '='; then
      echo "$id"
      return
    fi
    sleep 0.1
  done
  echo "no window titled \"$1\" appeared" >&2
  exit 1
}

# The window's client area on the screen: x y width height.
clientof() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Crops the screen to the window with its frame into the file.
shoot() {
  local x y w h left right top bottom
  read -r x y w h < <(clientof "$1")
  IFS=', ' read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
  import -window root "$scratch/screen.png"
  convert "$scratch/screen.png" -crop "$((w + left + right))x$((h + top + bottom))+$((x - left))+$((y - top))" \
    +repage -strip "$2"
}

form=$(windowtitled "Engine Compression Calculator")
sleep 0.5
shoot "$form" docs/linux.png

# The form is 264 by 375 dialog units below its menu bar; its width gives the width unit,
# and the height unit is the one that leaves a menu bar of less than a unit's height.
read -r formx formy formwidth formheight < <(clientof "$form")
unitx=$((formwidth * 4 / 264))
unity=$((formheight * 8 / 375))
menubar=$((formheight - (375 * unity + 4) / 8))
# Clicks the middle of the control at x, y, width, height in dialog units.
clickat() {
  xdotool mousemove $((formx + ($1 + $3 / 2) * unitx / 4)) \
    $((formy + menubar + ($2 + $4 / 2) * unity / 8)) click 1
  sleep 0.3
}

# The README's worked example: bore 3.875, stroke 4.250, an empty dome volume, 85cc, the
# piston at zero and the gasket at .030 as they start, 30 for the intake closing; Enter.
clickat 80 15 40 16     # bore 3.875
clickat 212 30 40 16    # stroke 4.250
clickat 20 110 70 16    # dome volume
clickat 212 125 45 16   # 85cc (TC)
clickat 125 243 25 10   # intake closing
xdotool type --delay 80 30
xdotool key Return
box=$(windowtitled "Calculation Results")
sleep 0.5
shoot "$box" docs/linux-results.png
xdotool key Return
sleep 0.5

# Each Tools dialog from the form's Tools menu by its keys, over the worked example, its
# figures typed and worked out by Enter, shot, and closed by Escape before the next.
# tooldialog CAPTION MENUKEY FILE TEXT...: the texts go to the dialog's fields in turn.
tooldialog() {
  local caption=$1 key=$2 file=$3 dialog
  shift 3
  windowtitled "Engine Compression Calculator" >/dev/null
  xdotool key alt+t
  sleep 0.3
  xdotool key "$key"
  dialog=$(windowtitled "$caption")
  sleep 0.3
  local first=1
  for text in "$@"; do
    [ "$first" = 1 ] || xdotool key Tab
    first=0
    xdotool type --delay 80 "$text"
  done
  xdotool key Return
  sleep 0.5
  shoot "$dialog" "$file"
  xdotool key Escape
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$caption\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  echo "the dialog \"$caption\" did not close" >&2
  exit 1
}
tooldialog "Intake Closing from Cam Card" i docs/tools-intake.png 250 106
tooldialog "Target Compression" t docs/tools-target.png 10.5
tooldialog "Cranking Compression at Altitude" a docs/tools-altitude.png 4600

# Tools > Intake Closing Chart by its keys, on the same form; the chart made larger.
chartcaption="Corrected Compression by Intake Closing"
xdotool key alt+t
sleep 0.3
xdotool key c
chart=$(windowtitled "$chartcaption")
xdotool windowsize "$chart" 720 440
sleep 1
shoot "$chart" docs/linux-chart.png
xdotool key Escape
sleep 0.5

# Tools > Metric Entry by its keys: the worked example's bore, stroke, rod and gasket in
# millimetres, shot before Use, and left by Escape. The piston height stays empty; Tab
# passes its direction.
xdotool key alt+t
sleep 0.3
xdotool key m
metric=$(windowtitled "Metric Entry")
sleep 0.3
for keys in 98.425 Tab 107.95 Tab 188.976 Tab Tab Tab 98.425 Tab .762; do
  if [ "$keys" = Tab ]; then xdotool key Tab; else xdotool type --delay 80 "$keys"; fi
done
sleep 0.5
shoot "$metric" docs/tools-metric.png
xdotool key Escape
sleep 0.5

# Tools > Build Sheet by its keys, for the worked example.
xdotool key alt+t
sleep 0.3
xdotool key s
sheet=$(windowtitled "Build Sheet")
sleep 0.5
shoot "$sheet" docs/tools-sheet.png
xdotool key Escape
sleep 0.5

# Tools > Compare Builds by its keys: the worked example beside two builds, each added by
# Enter (Add Build...) and its name typed into the file dialog.
cp tests/sessions/builds/evo.ccbuild tests/sessions/builds/handwritten.ccbuild "$scratch/"
xdotool key alt+t
sleep 0.3
xdotool key o
compare=$(windowtitled "Compare Builds")
for build in handwritten.ccbuild evo.ccbuild; do
  xdotool key Return
  windowtitled "Add Build" >/dev/null
  sleep 0.5
  xdotool type --delay 20 "$scratch/$build"
  xdotool key Return
  sleep 0.8
done
shoot "$compare" docs/tools-compare.png
xdotool key Escape
echo "docs/linux.png, docs/linux-results.png, docs/tools-*.png and docs/linux-chart.png taken"

# The same chart drawn by Windows' own GDI, under Wine's X11 driver on this server: the
# worked example opened from its build file, the chart by its keys, at the size it opens.
[ -f build-windows/compcalc.exe ] || exit 0
# Wine draws its windows' frames itself (the prefix leaves them unmanaged), so a window is
# found by its title alone and shot as it is.
unmanagedtitled() {
  for _ in $(seq 600); do
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && echo "$id" && return
    sleep 0.1
  done
  echo "no window titled \"$1\" appeared" >&2
  exit 1
}
shootwhole() {
  local x y w h
  read -r x y w h < <(clientof "$1")
  import -window root "$scratch/screen.png"
  convert "$scratch/screen.png" -crop "${w}x${h}+${x}+${y}" +repage -strip "$2"
}
export WINEPREFIX="$PWD/build-windows/wineprefix-x11"
(cd "$scratch" && COMPCALC_WINE_DISPLAY=x11 bash "$OLDPWD/tools/wine.sh" run \
  "$OLDPWD/build-windows/compcalc.exe" evo.ccbuild) &
pids+=($!)
windowsform=$(unmanagedtitled "evo.ccbuild - Engine Compression Calculator")
sleep 1
xdotool windowactivate --sync "$windowsform" 2>/dev/null || true
xdotool key alt+t
sleep 0.5
xdotool key c
windowschart=$(unmanagedtitled "$chartcaption")
sleep 1.5
shootwhole "$windowschart" docs/windows-chart.png
xdotool key Escape
sleep 0.5
xdotool key Escape
echo "docs/windows-chart.png taken"
