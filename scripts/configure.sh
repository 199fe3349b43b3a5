#!/usr/bin/env bash
# Configures a build directory for Ninja, once: afterwards Ninja reruns CMake by itself whenever
# a CMakeLists.txt changes, so a build with nothing changed costs almost nothing. A directory
# configured earlier for another generator is configured afresh, and one configured before
# GoogleTest was installed (by scripts/play.sh) is configured again, so that its tests are built.
#   scripts/configure.sh BUILD_DIR [CMAKE_OPTION...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
if grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt" 2>/dev/null && [ -f "$dir/build.ninja" ] &&
  ! grep -qE '^(GTest_DIR|GTEST_[A-Z_]+):[A-Z]+=.*-NOTFOUND$' "$dir/CMakeCache.txt"; then
  exit 0
fi
rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
