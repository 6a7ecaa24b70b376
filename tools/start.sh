#!/usr/bin/env bash
# Builds the program and starts it. With --web: builds the page and serves it on this
# machine (127.0.0.1), printing its address; PORT chooses the port (8080 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--web" ]; then
  bash tools/deps.sh web
  export NODE_PATH=/usr/share/nodejs
  cmake --preset web >/dev/null
  cmake --build --preset web --target compcalcweb pagefiles
  exec node tools/servepage.js build-web/page "${PORT:-8080}"
fi
bash tools/deps.sh build
cmake --preset default >/dev/null
cmake --build --preset default --target compcalc
exec build/compcalc "$@"
