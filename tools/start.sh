#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh build
cmake --preset default >/dev/null
cmake --build --preset default --target compcalc
exec build/compcalc "$@"
