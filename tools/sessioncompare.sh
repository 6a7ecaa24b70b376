#!/usr/bin/env bash
# The long runs of random sessions: N sessions of L lines on the in-memory and the Qt runner
# (offscreen), then the first W of them on the in-memory runner and the Windows runner under
# Wine as well; every session must print the same bytes on each. A session that differs is
# kept as a script and its first differing line printed, with the seed that replays it:
#   build-ci/sessioncompare --print SEED --lines L > x.session
# Usage: tools/sessioncompare.sh [SESSIONS [LINES [WINESESSIONS [SEED]]]]   (500 200 100 1)
set -euo pipefail
cd "$(dirname "$0")/.."
sessions="${1:-500}"
lines="${2:-200}"
winesessions="${3:-100}"
seed="${4:-1}"
keep="$PWD/build-ci/sessioncompare-kept"
mkdir -p "$keep"

bash tools/deps.sh build
cmake --preset ci >/dev/null
cmake --build --preset ci --target formsession formsession-qt sessioncompare
export QT_QPA_PLATFORM=offscreen
status=0
echo "== in-memory and Qt: $sessions sessions of $lines lines"
build-ci/sessioncompare --sessions "$sessions" --lines "$lines" --seed "$seed" --timeout 60 \
  --keep "$keep" memory="$PWD/build-ci/formsession" qt="$PWD/build-ci/formsession-qt" || status=1

if [ "$winesessions" -gt 0 ]; then
  bash tools/deps.sh windows
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target formsession
  export WINEPREFIX="$PWD/build-windows/wineprefix"
  trap 'bash tools/wine.sh stop' EXIT
  bash tools/wine.sh start
  # As tools/wine.sh runs a program, with the server it keeps running.
  export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  echo "== in-memory and Win32 under Wine: $winesessions sessions of $lines lines"
  # Non-ASCII names reach a program under Wine only in a UTF-8 locale.
  LC_ALL=C.UTF-8 build-ci/sessioncompare --sessions "$winesessions" --lines "$lines" --seed "$seed" \
    --timeout 120 --keep "$keep" memory="$PWD/build-ci/formsession" \
    wine="wine $PWD/build-windows/formsession.exe" || status=1
fi
exit "$status"
