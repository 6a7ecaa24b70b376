#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UBSan, and runs each
# for a bounded time (FUZZ_SECONDS each, 30 by default). An input that crashes a target or
# breaks the program's promise is left in build-fuzz/findings/TARGET/; keep it under
# fuzz/regressions/TARGET/ so the test suite replays it. Not part of tools/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh fuzz

seconds="${FUZZ_SECONDS:-30}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCOMPCALC_FUZZ=ON -DCOMPCALC_SANITIZE=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target fuzzdecimalreader fuzzbuildtext fuzzsession

# run TARGET MAXLEN [SEEDS...]: the working corpus grows in build-fuzz/corpus/TARGET; the
# seeds and the regression cases kept in the tree are read, never written.
failed=0
run() {
  local target="$1" maxlen="$2"
  shift 2
  local corpus="build-fuzz/corpus/$target" findings="build-fuzz/findings/$target"
  mkdir -p "$corpus" "$findings" "fuzz/regressions/$target"
  echo "== fuzz $target for ${seconds}s"
  if ! "build-fuzz/fuzz/fuzz$target" -max_total_time="$seconds" -max_len="$maxlen" -timeout=10 \
         -dict="fuzz/$target.dict" -artifact_prefix="$findings/" -print_final_stats=1 \
         "$corpus" "$@" 2>"build-fuzz/$target.log"; then
    tail -30 "build-fuzz/$target.log"
    echo "FAILED: fuzz$target; its input is in $findings/"
    failed=1
  fi
  grep -E '^(stat::number_of_executed_units|Done )' "build-fuzz/$target.log" || true
}

run decimalreader 256 fuzz/seeds/decimalreader fuzz/regressions/decimalreader
run buildtext 70000 fuzz/seeds/buildtext fuzz/regressions/buildtext
sessions=(tests/sessions/*.session)
run session 4096 fuzz/regressions/session -seed_inputs="$(IFS=,; echo "${sessions[*]}")"
exit "$failed"
