#!/usr/bin/env bash
# Runs one libFuzzer target over its seed corpus, then fuzzes it until SECONDS have passed since
# its start, growing new inputs from the seeds in a scratch corpus; the seed corpus itself stays
# as it is. Inputs that crash or break the target's property are kept in FINDINGS, and only this
# run's count. Prints libFuzzer's output and ends with a line "executions N findings M"; the exit
# status is 1 when there is any finding.
#   run_target.sh PROGRAM CORPUS SECONDS FINDINGS
set -uo pipefail
program=$(realpath "$1")
corpus=$(realpath "$2")
seconds=$3
mkdir -p "$4"
findings=$(realpath "$4")

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The targets write their files in a temporary directory and every write is synced: on a RAM
# disk that costs nothing.
if [[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/corpus"
# Findings of earlier runs stay for study; only those of this run count.
touch "$scratch/started"
cd "$scratch"
"$program" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$findings/" \
    "$scratch/corpus" "$corpus" 2>&1 | tee "$scratch/log"
status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/log" 2>/dev/null | tail -n 1)
found=$(find "$findings" -type f -newer "$scratch/started" | wc -l)
# A target that fails without leaving an input behind (a leak report at exit, say) still fails.
if [[ $status -ne 0 && $found -eq 0 ]]; then
  found=1
fi
echo "executions ${runs:-0} findings $found"
[[ $found -eq 0 ]]
