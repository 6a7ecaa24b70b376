#!/usr/bin/env bash
# Builds the benchmarks and runs every one, printing the figures: a press of calculate on
# the in-memory dialog, the real window's start-up under Xvfb against a bare Qt window and
# against the same form in plain Qt, the Windows program's footprint, and the page against
# a plain HTML page of the same form. Builds in build-bench (Windows: build-bench/windows;
# the page: build-web).
# Usage: tools/bench.sh [startup runs, default 15]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh bench
runs=${1:-15}
build=build-bench

echo "== Building (Release)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOMPCALC_BENCH=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target pressbench bareqtwindow fairqtform startupbench compcalc

echo "== One press of calculate"
"$build/bench/pressbench"

echo "== Start-up of the real window"
# A black root, so a window shows as unpainted until the program draws; no window manager,
# so the window is the program's own top-level. Every program sees the same environment.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
  xvfb-run -a -s "-screen 0 1280x1024x24 -br -nolisten tcp" \
  "$build/bench/startupbench" --runs "$runs" --instructions "$build/bench/bareqtwindow" \
  "$build/bench/fairqtform" "$build/compcalc"

echo "== Footprint of the Windows program"
cmake -S . -B "$build/windows" -G Ninja --toolchain cmake/toolchain-i686-w64-mingw32.cmake \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build/windows" --target compcalc
bash bench/windowsfootprint.sh "$build/windows/compcalc.exe"

echo "== The page against a plain HTML page of the same form"
bash tools/deps.sh web
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web --target compcalcweb pagefiles
node bench/web/pagebench.js build-web/page "$runs"
