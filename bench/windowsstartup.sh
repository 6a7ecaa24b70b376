#!/usr/bin/env bash
# Start-up of the Windows program under Wine against its floor, dialogfloor.exe (the same
# form from the same resources, shown by the system's dialog manager alone): each started
# in turn through Wine's X11 driver on an Xvfb server of its own, timed by startupbench to
# the first painted window, with the processor time of the program's own process and its
# peak memory at that moment (the Wine server and its services, running already, are not
# counted for either). The last program is the one compared with each before it.
# Usage: bench/windowsstartup.sh [--runs N] STARTUPBENCH FLOOR.EXE... PROGRAM.EXE
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = --on-display ]; then
  shift
  runs=$1 startupbench=$2
  shift 2
  # Programs of their own names that startupbench can start without arguments; exec keeps
  # the process id, which Wine puts on the window.
  wrappers=$(mktemp -d)
  trap 'rm -rf "$wrappers"; wineserver -k 2>/dev/null || true' EXIT
  programs=()
  for exe in "$@"; do
    printf '#!/bin/sh\nexec wine "%s"\n' "$(realpath "$exe")" >"$wrappers/$(basename "$exe")"
    chmod +x "$wrappers/$(basename "$exe")"
    programs+=("$wrappers/$(basename "$exe")")
  done
  bash "$here/tools/wine.sh" start
  exec "$startupbench" --runs "$runs" "${programs[@]}"
fi

runs=15
if [ "${1:-}" = --runs ]; then runs=$2; shift 2; fi
[ $# -ge 3 ] || { echo "usage: bench/windowsstartup.sh [--runs N] STARTUPBENCH FLOOR.EXE... PROGRAM.EXE" >&2; exit 2; }
# A prefix of its own beside the program, drawing through the X11 driver. Without a window
# manager Wine's windows are its own top-level windows, as Windows' are; "Managed" on, so
# that they are ordinary X windows (off, Wine makes them override-redirect).
export WINEPREFIX="$(cd "$(dirname "${@: -1}")" && pwd)/wineprefix-x11"
export COMPCALC_WINE_DISPLAY=x11 WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
  xvfb-run -a -s "-screen 0 1280x1024x24 -br -nolisten tcp" bash -c '
    bash "$0/tools/wine.sh" run cmd.exe /c exit >/dev/null 2>&1
    wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d Y /f >/dev/null 2>&1
    wineserver -k; wineserver -w
    exec bash "$0/bench/windowsstartup.sh" --on-display "$@"' "$here" "$runs" "$@"
