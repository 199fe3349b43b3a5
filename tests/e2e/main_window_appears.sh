#!/usr/bin/env bash
# Starts the real program under Xvfb in an empty directory and waits for its main window;
# by then start-up must have created the three data files.
set -euo pipefail
program=$1
source "$(dirname "$0")/common.sh"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
"$program" &
pid=$!

wait_for_main_window "$pid"
for file in "Quillmere w50.txt" "Quillmere log.txt" "Quillmere new.txt"; do
  [ -e "$file" ] || { echo "start-up did not create $file"; exit 1; }
done
geometry=$(xwininfo -id "$(main_window_id)")
echo "$geometry" | grep -q 'Width: 632' || { echo "main window is not 632 wide:"; echo "$geometry"; exit 1; }
echo "main window appeared"
