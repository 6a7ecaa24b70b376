#!/usr/bin/env bash
# Builds every test and runs it: the Linux build, the same suite under AddressSanitizer
# and UndefinedBehaviorSanitizer, the web's as WebAssembly, then the Windows program under
# Wine. Needs no display.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh test

export QT_QPA_PLATFORM=offscreen
for preset in ci sanitize; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

# The web: the program and its tests as WebAssembly, run under node, and the page in
# headless Chromium; each session script prints the same .out on both.
echo "== web build"
bash tools/deps.sh web
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web
ctest --preset web

# The 32-bit Windows program, cross-built; under Wine with no display, its unit tests and
# every session script through formsession.exe, which must print exactly the .out files
# the Linux build prints.
echo "== windows build"
bash tools/deps.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows
export WINEPREFIX="$PWD/build-windows/wineprefix"
trap 'bash tools/wine.sh stop' EXIT
bash tools/wine.sh start
ctest --preset windows
