#!/usr/bin/env bash
# The program's window as an X11 desktop sees it, on an Xvfb server of its own: a normal
# top-level window (no dialog type, not transient for a hidden leader), its class the
# desktop id its launcher names, the program's icon at every window size, minimise and
# maximise boxes, and a frame that grows but never below the form.
# Usage: x11window.sh path/to/compcalc. Exits 77 (skipped) without Xvfb or xprop.
set -uo pipefail
program=$1
for tool in Xvfb xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool not installed (tools/deps.sh test installs it): skipped"
    exit 77
  fi
done

scratch=$(mktemp -d)
server=""
started=""
cleanup() {
  [ -n "$started" ] && kill "$started" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# The server picks a free display number and writes it to the descriptor given.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 2>"$scratch/xvfb.log" &
server=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
number=$(head -n1 "$scratch/display")
if [ -z "$number" ]; then
  echo "Xvfb did not start:"; cat "$scratch/xvfb.log"; exit 1
fi
export DISPLAY=":$number"

mkdir -m 700 "$scratch/runtime"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch/runtime" \
  "$program" >"$scratch/program.log" 2>&1 &
started=$!

title="Engine Compression Calculator"
properties=""
for _ in $(seq 200); do
  if properties=$(xprop -name "$title" 2>/dev/null) && [[ $properties == *_NET_WM_ICON* ]]; then
    break
  fi
  properties=""
  sleep 0.05
done
if [ -z "$properties" ]; then
  echo "no window titled \"$title\" appeared:"; cat "$scratch/program.log"; exit 1
fi

failures=0
expect() {  # expect WHAT PATTERN: the properties hold a line matching PATTERN
  if ! grep -Eq -- "$2" <<<"$properties"; then
    echo "expected $1 (a line matching: $2)"; failures=$((failures + 1))
  fi
}
refuse() {  # refuse WHAT PATTERN: no line matches PATTERN
  if grep -Eq -- "$2" <<<"$properties"; then
    echo "unexpected $1: $(grep -E -- "$2" <<<"$properties" | head -n1)"; failures=$((failures + 1))
  fi
}

expect "a normal window" '^_NET_WM_WINDOW_TYPE\(ATOM\) = _NET_WM_WINDOW_TYPE_NORMAL$'
refuse "a transient window" '^WM_TRANSIENT_FOR'
expect "the desktop id as its class" '^WM_CLASS\(STRING\) = "compcalc", "org.compcalc.Compcalc"$'
for size in 16 24 32 48 64; do
  expect "the icon at $size pixels" "Icon \\($size x $size\\):"
done
expect "a least size" 'program specified minimum size: [0-9]+ by [0-9]+'
refuse "a greatest size" 'program specified maximum size'
# Motif hints, which window managers read for the boxes: functions resize, move, minimise,
# maximise and close; decorations border, resize handles, title, menu, minimise, maximise.
expect "minimise and maximise boxes, a sizeable frame" \
  '^_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = 0x3, 0x3e, 0x7e'

if [ "$failures" -ne 0 ]; then
  echo "--- the window's properties:"; grep -v '^[[:space:]]*0x' <<<"$properties"
  exit 1
fi
echo "the window is a normal, sizeable top-level window of class org.compcalc.Compcalc"
