#!/usr/bin/env bash
# Runs the word tool beside the real game under Xvfb. While the game runs, add and import into the
# game's lists refuse with status 1 and touch no file. SIGTERM, as at a logout, then ends the game
# as Quit does, with status 0 and its lock let go, and the tool adds the words; SIGHUP does the same.
set -euo pipefail
program=$1
tool=$2
source "$(dirname "$0")/common.sh"
trap 'kill "${game:-}" 2>/dev/null || true; wait "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
running="Quillmere is running in this folder: close it first, or drop the file on its window."
printf 'кот\tcat\n' >words.tsv

"$program" &
game=$!
wait_for_main_window "$game"
before=$(md5sum -- *)
refused() {
  status=0
  said=$("$tool" "$@" 2>&1) || status=$?
  [ "$status" -eq 1 ] || { echo "quillmere-words $* beside the game ended with status $status: $said"; exit 1; }
  [ "$said" = "$running" ] || { echo "quillmere-words $* beside the game said: $said"; exit 1; }
}
refused add words.tsv --dir .
refused add words.tsv --dir . --now
refused import words.tsv -o "Quillmere new.txt" --append
[ "$before" = "$(md5sum -- *)" ] || { echo "the tool changed the game's files"; exit 1; }

for signal in TERM HUP; do
  kill -s "$signal" "$game"
  status=0
  wait "$game" || status=$?
  [ "$status" -eq 0 ] || { echo "SIG$signal ended the game with status $status"; exit 1; }
  [ ! -e Quillmere.lock ] || { echo "the game ended by SIG$signal left its lock behind"; exit 1; }
  if [ "$signal" = TERM ]; then
    "$tool" add words.tsv --dir . >/dev/null || { echo "add after the game had ended failed"; exit 1; }
    "$program" &
    game=$!
    wait_for_main_window "$game"
  fi
done
game=""
echo "the tool left the running game's files alone; SIGTERM and SIGHUP ended the game and let go of its lock"
