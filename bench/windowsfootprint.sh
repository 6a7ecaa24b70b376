#!/usr/bin/env bash
# Footprint of the 32-bit Windows program: the size of the exe once stripped, and the DLLs
# it imports, against the goal of one file under 150 KiB that needs only the system's own
# KERNEL32, USER32 and C runtime.
# Usage: bench/windowsfootprint.sh path/to/compcalc.exe
set -euo pipefail
exe=$1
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
[ "$bytes" -lt $((150 * 1024)) ] || verdict=missed
for dll in $dlls; do
  case "${dll,,}" in kernel32.dll | user32.dll | msvcrt.dll) ;; *) verdict=missed ;; esac
done
echo "goal (one file under 150 KiB importing only KERNEL32, USER32 and msvcrt): $verdict"
