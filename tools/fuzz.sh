#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UBSan, and runs them
# all at the same time, each for a bounded time (FUZZ_SECONDS, 30 by default). An input that crashes a target or
# breaks the program's promise is left in build-fuzz/findings/TARGET/; keep it under
# fuzz/regressions/TARGET/ so the test suite replays it. Not part of tools/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh fuzz

seconds="${FUZZ_SECONDS:-30}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCOMPCALC_FUZZ=ON -DCOMPCALC_SANITIZE=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target fuzzdecimalreader fuzzbuildtext fuzzsession fuzzresourcescript

# run TARGET MAXLEN [SEEDS...]: the working corpus grows in build-fuzz/corpus/TARGET; the
# seeds and the regression cases kept in the tree are read, never written. Its log is
# build-fuzz/TARGET.log; it fails when the target reports a finding.
run() {
  local target="$1" maxlen="$2"
  shift 2
  local corpus="build-fuzz/corpus/$target" findings="build-fuzz/findings/$target"
  mkdir -p "$corpus" "$findings" "fuzz/regressions/$target"
  "build-fuzz/fuzz/fuzz$target" -max_total_time="$seconds" -max_len="$maxlen" -timeout=10 \
      -dict="fuzz/$target.dict" -artifact_prefix="$findings/" -print_final_stats=1 \
      "$corpus" "$@" 2>"build-fuzz/$target.log"
}

sessions=(tests/sessions/*.session tests/keyboard/*.session)
targets=(decimalreader buildtext session resourcescript)
echo "== fuzz ${targets[*]} for ${seconds}s, side by side"
run decimalreader 256 fuzz/seeds/decimalreader fuzz/regressions/decimalreader &
run buildtext 70000 fuzz/seeds/buildtext fuzz/regressions/buildtext &
# Sessions get room to grow long at once: a meaningful one is hundreds of lines, and
# libFuzzer's own length control would hold them to a few hundred bytes for minutes.
run session 16384 fuzz/seeds/session fuzz/regressions/session -len_control=0 \
    -seed_inputs="$(IFS=,; echo "${sessions[*]}")" &
run resourcescript 16384 fuzz/seeds/resourcescript fuzz/regressions/resourcescript &
failed=0
for target in "${targets[@]}"; do
  wait -n || failed=1
done
for target in "${targets[@]}"; do
  echo "== $target"
  # The executions, and the last progress line's coverage (cov: edges, ft: features).
  grep -E '^(stat::number_of_executed_units|Done )' "build-fuzz/$target.log" || true
  grep -E '^#[0-9]+' "build-fuzz/$target.log" | tail -1 || true
  if grep -qE '^(==[0-9]+==ERROR|SUMMARY|fault:|artifact_prefix.*Test unit written)' "build-fuzz/$target.log"; then
    tail -30 "build-fuzz/$target.log"
    echo "FAILED: fuzz$target; its input is in build-fuzz/findings/$target/"
    failed=1
  fi
done
exit "$failed"
