#!/usr/bin/env bash
# Builds every test and runs it: the Linux build, then the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer. Needs no display.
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
