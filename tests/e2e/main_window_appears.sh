#!/usr/bin/env bash
# Starts the real program under Xvfb in an empty directory and waits for its main window;
# by then start-up must have created the three data files.
set -euo pipefail
program=$1
if [ -z "${IN_XVFB:-}" ]; then
  IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
"$program" &
pid=$!

for _ in $(seq 1 300); do
  if xwininfo -root -tree | grep -q '"Quillmere  --  '; then
    for file in "Quillmere w50.txt" "Quillmere log.txt" "Quillmere new.txt"; do
      [ -e "$file" ] || { echo "start-up did not create $file"; exit 1; }
    done
    geometry=$(xwininfo -name "$(xwininfo -root -tree | grep -o '"Quillmere  --  [^"]*"' | head -n1 | tr -d '"')")
    echo "$geometry" | grep -q 'Width: 632' || { echo "main window is not 632 wide:"; echo "$geometry"; exit 1; }
    echo "main window appeared"
    exit 0
  fi
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before showing its window"; exit 1; }
  sleep 0.1
done
echo "no main window within 30 seconds"
exit 1
