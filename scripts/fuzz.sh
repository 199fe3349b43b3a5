#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang, runs each over its seed corpus, then fuzzes
# each for SECONDS (default 60), JOBS targets at a time (default 1: one after the other), and
# prints each one's executions and findings. Inputs that crash or break a target's property are
# kept in build-fuzz/findings/<target>/; the exit status is 1 when there is any.
#   scripts/fuzz.sh [-j JOBS] [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=1
if [[ ${1:-} == -j ]]; then
  jobs=$2
  shift 2
fi
seconds=${1:-60}
build="$root/build-fuzz"
targets=(fuzz_word_list fuzz_deal_words fuzz_score_scan fuzz_import fuzz_check_export fuzz_draw_word)

CC=clang-14 CXX=clang++-14 "$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMERE_FUZZ=ON
cmake --build "$build" -j"$(nproc)" --target fuzz_targets

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do
    wait -n || true
  done
  "$root/tests/fuzz/run_target.sh" "$build/tests/fuzz/$target" "$root/tests/fuzz/corpus/$target" "$seconds" \
    "$build/findings/$target" >"$logs/$target.log" 2>&1 &
done
wait || true

total_runs=0
total_findings=0
printf '%-20s %12s %9s\n' target executions findings
for target in "${targets[@]}"; do
  log="$logs/$target.log"
  # A target that ended before its summary line counts as one finding.
  summary=$(sed -n 's/^executions \([0-9]*\) findings \([0-9]*\)$/\1 \2/p' "$log" | tail -n 1)
  read -r runs found <<<"${summary:-0 1}"
  printf '%-20s %12s %9s\n' "$target" "$runs" "$found"
  if [[ $found -ne 0 ]]; then
    tail -n 40 "$log" >&2
  fi
  total_runs=$((total_runs + runs))
  total_findings=$((total_findings + found))
done
printf '%-20s %12s %9s\n' total "$total_runs" "$total_findings"
[[ $total_findings -eq 0 ]]
