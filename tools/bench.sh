#!/usr/bin/env bash
# Builds the benchmarks and runs every one, printing the figures: a press of calculate on
# the in-memory dialog, the real window's start-up under Xvfb against a bare Qt window and
# against the same form in plain Qt, cold starts of the real window, the Windows program's
# footprint and start-up under Wine against the same form shown by the system's dialog
# manager, and the page against a plain HTML page of the same form. Builds in build-bench
# (Windows: build-bench/windows; the page: build-web).
# Usage: tools/bench.sh [startup runs, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh bench windows
runs=${1:-15}
build=build-bench

echo "== Building (Release)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOMPCALC_BENCH=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target pressbench bareqtwindow fairqtform startupbench coldstarts compcalc

echo "== One press of calculate"
"$build/bench/pressbench"

# A black root, so a window shows as unpainted until the program draws; no window manager,
# so the window is the program's own top-level. Every program sees the same environment.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
onxvfb() {
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
    xvfb-run -a -s "-screen 0 1280x1024x24 -br -nolisten tcp" "$@"
}

echo "== Start-up of the real window"
onxvfb "$build/bench/startupbench" --runs "$runs" --instructions "$build/bench/bareqtwindow" \
  "$build/bench/fairqtform" "$build/compcalc"

echo "== Cold starts of the real window"
# As the first start after a boot: the program's file out of the page cache each time, and
# the program the server's only client, as on an Xvfb of its own.
onxvfb "$build/bench/coldstarts" --starts 200 --alone --settle 1500 "$build/compcalc" || true

echo "== Footprint of the Windows program"
cmake -S . -B "$build/windows" -G Ninja --toolchain cmake/toolchain-i686-w64-mingw32.cmake \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF -DCOMPCALC_BENCH=ON >/dev/null
cmake --build "$build/windows" --target compcalc dialogfloor
bash bench/windowsfootprint.sh "$build/windows/compcalc.exe"

echo "== Start-up of the Windows program under Wine"
bash bench/windowsstartup.sh --runs "$runs" "$build/bench/startupbench" \
  "$build/windows/bench/dialogfloor.exe" "$build/windows/compcalc.exe"

echo "== The page against a plain HTML page of the same form"
bash tools/deps.sh web
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web --target compcalcweb pagefiles
node bench/web/pagebench.js build-web/page "$runs"
