#!/usr/bin/env bash
# Configures a build directory for Ninja, once: afterwards Ninja reruns CMake by itself whenever
# a CMakeLists.txt changes, so a build with nothing changed costs almost nothing. A directory
# configured earlier for another generator is configured afresh.
#   scripts/configure.sh BUILD_DIR [CMAKE_OPTION...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
if grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt" 2>/dev/null && [ -f "$dir/build.ninja" ]; then
  exit 0
fi
rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
