#!/usr/bin/env bash
# Footprint of the 32-bit Windows program: the size of the exe once stripped, and the DLLs
# it imports, against the goal in cmake/windowsbudget.cmake (one file within its budget
# that needs only the system's own DLLs), checked by the same script as the test suite's.
# Usage: bench/windowsfootprint.sh path/to/compcalc.exe
set -euo pipefail
exe=$1
here=$(cd "$(dirname "$0")/.." && pwd)
objdump=i686-w64-mingw32-objdump
strip=i686-w64-mingw32-strip

stripped=$(mktemp --suffix=.exe)
trap 'rm -f "$stripped"' EXIT
"$strip" -o "$stripped" "$exe"
bytes=$(stat -c %s "$stripped")
format=$("$objdump" -p "$stripped" | sed -n 's/^Magic.*(\(.*\))/\1/p')
dlls=$("$objdump" -p "$stripped" | sed -n 's/^\s*DLL Name: //p' | sort -f | paste -sd ' ')

awk -v name="$(basename "$exe")" -v format="$format" -v bytes="$bytes" \
  'BEGIN { printf "%s: %s, %d bytes stripped (%.1f KiB)\n", name, format, bytes, bytes / 1024 }'
echo "imports: $dlls"

verdict=met
SUBSYSTEM="Windows GUI" BUDGET=1 cmake -DPROGRAM="$stripped" -DOBJDUMP="$objdump" \
  -P "$here/tests/windows/checkexecutable.cmake" >/dev/null 2>&1 || verdict=missed
echo "goal (cmake/windowsbudget.cmake): $verdict"
