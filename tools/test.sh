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

# The 32-bit Windows program, cross-built, its unit tests and every session script run
# under Wine with no display; the sessions must print exactly what they print on Linux.
echo "== windows build"
bash tools/deps.sh windows
cmake --preset windows >/dev/null
cmake --build --preset windows
export WINEPREFIX="$PWD/build-windows/wineprefix"
trap 'bash tools/wine.sh stop' EXIT
bash tools/wine.sh start
ctest --preset windows

echo "== windows sessions"
mkdir -p build-windows/sessions
scripts=(tests/sessions/*.txt)
[ -e "${scripts[0]}" ] || { echo "FAILED: no session scripts in tests/sessions"; exit 1; }
failed=0
for script in "${scripts[@]}"; do
  expected="${script%.txt}.out"
  actual="build-windows/sessions/$(basename "$expected")"
  # A message box left unanswered would wait for ever: give each session a minute.
  if ! timeout 60 bash tools/wine.sh run build-windows/formsession.exe <"$script" >"$actual"; then
    echo "FAILED: $script: formsession.exe did not end normally"
    failed=1
  elif ! cmp -s "$expected" "$actual"; then
    echo "FAILED: $script: output differs from $expected"
    diff "$expected" "$actual" | head -20 || true
    failed=1
  fi
done
[ "$failed" -eq 0 ] && echo "every session printed the same as on Linux"
exit "$failed"
