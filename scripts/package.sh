#!/usr/bin/env bash
# Builds a release of Quillmere and packs it as dist/quillmere_<version>_<arch>.deb, whose
# dependencies come from its binaries (dpkg-shlibdeps) and from packaging/CMakeLists.txt.
# Install it with: sudo apt install ./dist/quillmere_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-package"
"$root/scripts/setup.sh"
# Without the tests: CPack builds the whole tree before it packs it.
"$root/scripts/configure.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
cmake --build "$build" -j"$(nproc)"
rm -rf "$build/cpack"
cpack --config "$build/CPackConfig.cmake" -B "$build/cpack" >/dev/null
mkdir -p "$root/dist"
for deb in "$build"/cpack/quillmere_*.deb; do
  cp "$deb" "$root/dist/"
  echo "dist/$(basename "$deb")"
done
