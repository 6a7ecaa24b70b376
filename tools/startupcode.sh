#!/usr/bin/env bash
# Writes cmake/startupcode.ld, the list of the real program's functions that a start runs,
# which its link lays out together ahead of the rest of its code: the kernel maps a
# program's code 64 KB around each page touched, so code a start runs that lies among code
# it does not makes all of it resident. Found by running the Release program (as
# tools/bench.sh builds it) under callgrind on an Xvfb server of its own until it waits,
# its window painted, in a build linked without the list, since callgrind cannot name code
# gathered into a section of its own. Run it again when what a start runs changes: a
# function missing from the list is only laid out with the rest.
# Usage: tools/startupcode.sh
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh bench
build=build-startupcode
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCOMPCALC_STARTUPCODE=OFF >/dev/null
cmake --build "$build" --target compcalc

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
# callgrind's start is some fifty times slower: twenty seconds see the window painted and
# the program waiting for input.
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch/runtime" \
  xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
    valgrind --tool=callgrind --quiet --demangle=no --callgrind-out-file="$1/out" "$2" &
    program=$!
    sleep 20
    callgrind_control --dump "$program" >/dev/null 2>&1
    kill "$program"
    wait "$program" || true' startupcode "$scratch" "$build/compcalc"

# Every function with costs of its own has an fn= block under the ob= of the object it is
# in; callgrind gives each name once and then its number. A constructor or destructor is
# named by its complete-object symbol, its section by the base-object one (C2, D2), that
# of a constructor template too.
{
  cat <<'HEAD'
/* The functions of the program that a start runs, to its painted window and its wait for
   input, gathered ahead of the rest of its code so that they touch as few of the 64 KB
   blocks the kernel maps around each page touched as they can. Written by
   tools/startupcode.sh; the rest, code added since included, follows as the default
   layout has it. */
SECTIONS
{
  .text.startupcode :
  {
    *(.text.startup .text.startup.*)
HEAD
  awk -v program="/$build/compcalc\$" '
    function named(line, table,    id, rest) {
      id = line; sub(/^\(/, "", id); sub(/\).*/, "", id)
      rest = line
      if (sub(/^\([0-9]+\) /, "", rest)) table[id] = rest
      return table[id]
    }
    /^ob=/  { object = named(substr($0, 4), objects) }
    /^cob=/ { named(substr($0, 5), objects) }
    /^cfn=/ { named(substr($0, 5), functions) }
    /^fn=/  { name = named(substr($0, 4), functions); if (object ~ program) ran[name] = 1 }
    END { for (name in ran) print name }' "$scratch/out.1" |
    sed "s/'[0-9]*\$//" | grep -Ev '^0x|^\(|^main$|^_GLOBAL__sub_I_' |
    awk '{ print } /C1[EI]/ { sub(/C1E/, "C2E"); sub(/C1I/, "C2I"); print }
         /D1E/ { sub(/D1E/, "D2E"); print }' |
    sort -u | sed 's/.*/    *(.text.&)/'
  cat <<'TAIL'
  }
}
INSERT BEFORE .text;
TAIL
} > cmake/startupcode.ld
echo "cmake/startupcode.ld: $(grep -c '(\.text\._' cmake/startupcode.ld) functions"
