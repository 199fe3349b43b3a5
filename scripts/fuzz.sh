#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, runs each over its seed corpus, then fuzzes
# each in turn for SECONDS (default 60) and prints its executions and findings. Inputs that crash
# or break a target's property are kept in build-fuzz/findings/<target>/; the exit status is 1
# when there is any.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="$root/build-fuzz"
targets=(fuzz_word_list fuzz_deal_words fuzz_score_scan fuzz_import fuzz_check_export fuzz_draw_word)

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLMERE_FUZZ=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_targets

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/tests/fuzz/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets write their files in a temporary directory and every write is synced: on a RAM
# disk that costs nothing.
if [[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
total_runs=0
total_findings=0
printf '%-20s %12s %9s\n' target executions findings
for target in "${targets[@]}"; do
  program="$build/tests/fuzz/$target"
  corpus="$root/tests/fuzz/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$findings" "$scratch/$target"
  log="$scratch/$target.log"
  # Each seed once, then new inputs grown from the seeds; the seed corpus itself stays as it is.
  status=0
  (cd "$scratch" && "$program" -artifact_prefix="$findings/" "$corpus"/* >"$log" 2>&1 &&
    "$program" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/" \
      "$scratch/$target" "$corpus" >>"$log" 2>&1) || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  found=$(find "$findings" -type f | wc -l)
  if [[ $status -ne 0 && $found -eq 0 ]]; then
    found=1
  fi
  printf '%-20s %12s %9s\n' "$target" "${runs:-0}" "$found"
  if [[ $found -ne 0 ]]; then
    tail -n 40 "$log" >&2
  fi
  total_runs=$((total_runs + ${runs:-0}))
  total_findings=$((total_findings + found))
done
printf '%-20s %12s %9s\n' total "$total_runs" "$total_findings"
[[ $total_findings -eq 0 ]]
