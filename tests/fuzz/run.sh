#!/usr/bin/env bash
# Builds the fuzzing targets (the fuzz preset, clang's libFuzzer), makes their first inputs with
# the tests' own generators and runs each target for a bounded time, from the inputs it kept last
# time. Prints each target's runs, and fails on the first crash, hang or leak it finds; the input
# that caused it is kept in build/fuzz/findings.
#
#   tests/fuzz/run.sh [seconds per target]     (60 by default; CI runs it so)

set -euo pipefail

readonly ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
readonly SECONDS_EACH=${1:-60}
readonly BUILD=$ROOT/build/fuzz
readonly TARGETS=(bmp_reading wav_check)

cd "$ROOT"
mkdir -p "$ROOT/build"
echo "== fuzzing: building the targets (fuzz preset)"
cmake --preset fuzz >"$ROOT/build/fuzz-configure.log" 2>&1 || { cat "$ROOT/build/fuzz-configure.log"; exit 1; }
cmake --build --preset fuzz --parallel 4

"$BUILD/tests/fuzz/make_fuzz_seeds" "$BUILD/seeds"
mkdir -p "$BUILD/findings"

total=0 failed=0
for target in "${TARGETS[@]}"; do
  corpus=$BUILD/corpus/$target
  mkdir -p "$corpus"
  log=$BUILD/fuzz_$target.log
  status=0
  "$BUILD/tests/fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$BUILD/findings/$target-" "$corpus" "$BUILD/seeds/$target" \
    >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  total=$(( total + ${runs:-0} ))
  if (( status != 0 )); then
    failed=$(( failed + 1 ))
    echo "fuzz_$target: FOUND A FAULT after ${runs:-?} runs (status $status):"
    grep -E "ERROR|SUMMARY|Test unit written" "$log" | head -10
  else
    echo "fuzz_$target: ${runs:-?} runs in ${SECONDS_EACH} s, no fault"
  fi
done
echo "fuzzing: $total runs in all, $failed target(s) with a fault"
(( failed == 0 ))
