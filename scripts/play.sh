#!/usr/bin/env bash
# Sets up, builds and starts the game. The game keeps its word lists and score log in the
# directory it runs in; this script runs it in the player's own data directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/configure.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j"$(nproc)" --target quillmere quillmere-words
cd "$("$root/build/tools/words/quillmere-words" data-dir)"
exec "$root/build/quillmere"
