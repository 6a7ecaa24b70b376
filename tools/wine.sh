#!/usr/bin/env bash
# Runs the cross-built Windows programs under Wine in a 32-bit prefix of our own, headless:
# Wine's null graphics driver gives real dialogs and message boxes with no X server.
# Usage: tools/wine.sh run PROGRAM.exe [ARGS...]   set up the prefix if needed, then run
#        tools/wine.sh start | stop                make the prefix and keep its wineserver
#                                                  running; end that server
# The prefix is $WINEPREFIX, else build-windows/wineprefix. Set COMPCALC_WINE_DISPLAY=x11
# (with DISPLAY) to see the windows instead, e.g. on Xvfb for a screenshot.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$root/build-windows/wineprefix}"
export WINEARCH=win32
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"  # no Mono or Gecko prompt
display="${COMPCALC_WINE_DISPLAY:-null}"

# Creating the prefix takes several seconds; CTest runs tests in parallel, so one process
# makes it under a lock while the others wait, and a finished prefix is left as it is.
setup() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [ ! -f "$WINEPREFIX/.compcalc-ready" ]; then
    wineboot -i </dev/null >/dev/null 2>&1 9>&-
    # Wine did not read the dialog fonts in place; copied into the prefix they are used.
    if [ -d /usr/share/wine/fonts ]; then
      cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
    # With no window manager a managed message box ignores keys and clicks.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 9>&-
    wineserver -w
    touch "$WINEPREFIX/.compcalc-ready"
  fi
  local current
  current="$(cat "$WINEPREFIX/.compcalc-display" 2>/dev/null || true)"
  if [ "$current" != "$display" ]; then
    local driver="null"
    [ "$display" = x11 ] && driver="x11"
    # The registry lives in the server: programs started after this use the new driver.
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$driver" /f </dev/null >/dev/null 2>&1 9>&-
    # The desktop process already running keeps the driver it started with: end the
    # server (it saves the registry) so the next program starts everything afresh.
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wineserver -w </dev/null >/dev/null 2>&1 || true
    echo "$display" >"$WINEPREFIX/.compcalc-display"
  fi
  exec 9>&-
}

# A lingering server spares each program the few seconds of starting one; it ends by
# itself a while after the last program of this prefix has exited (-pN) or when stopped
# (-p). The server and the services that the first program of a session starts live on:
# they must not hold the caller's output open, or CTest waits for them to end before it
# counts a test as done. So a program with no output starts the session first; when
# several do at once, whichever comes first starts the services, and none has output.
startsession() {
  wineserver "$@" </dev/null >/dev/null 2>&1 || true
  wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
}

case "${1:-}" in
  run)
    shift
    [ $# -ge 1 ] || { echo "tools/wine.sh run: no program given" >&2; exit 2; }
    setup
    startsession -p30
    exec wine "$@"
    ;;
  start) setup; startsession -p ;;
  stop) [ -d "$WINEPREFIX" ] && wineserver -k 2>/dev/null || true ;;
  *) echo "usage: tools/wine.sh run PROGRAM [ARGS...] | start | stop" >&2; exit 2 ;;
esac
