#!/usr/bin/env bash
# Configures a build directory for Ninja, once: afterwards Ninja reruns CMake by itself whenever
# a CMakeLists.txt changes, so a build with nothing changed costs almost nothing. A directory is
# configured afresh when another generator or other options made it, and when it was configured
# before GoogleTest was installed (by scripts/play.sh), so that its tests are built.
#   scripts/configure.sh BUILD_DIR [CMAKE_OPTION...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
options="$(printf '%q ' "$@")"
if grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt" 2>/dev/null && [ -f "$dir/build.ninja" ] &&
  [ "$(cat "$dir/configure-options" 2>/dev/null)" = "$options" ] &&
  ! grep -qE '^(GTest_DIR|GTEST_[A-Z_]+):[A-Z]+=.*-NOTFOUND$' "$dir/CMakeCache.txt"; then
  exit 0
fi
rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
printf '%s' "$options" >"$dir/configure-options"
