#!/usr/bin/env bash
# Adds twenty word files to the real game under Xvfb with a window manager, with real key events
# only: Ctrl+O, the file's path typed into the chooser, Return, and Return again in "Add words".
# Every time the words go into play and the report says so; closing the report with Return leaves
# the dialog to the next file. The window manager hands the focus back to the hidden dialog after
# each report, which once made Return press another button a few files later.
set -euo pipefail
program=$1
tool=$2
tries=${3:-20}
source "$(dirname "$0")/common.sh"
trap 'kill "${game:-}" "${window_manager:-}" 2>/dev/null || true; rm -rf "$work" "${window_manager_home:-}"' EXIT
start_window_manager

lists() { cat "Quillmere w50.txt" "Quillmere new.txt" | cksum; }

"$program" &
game=$!
wait_for_main_window "$game"
main=$(main_window_id)
for try in $(seq 1 "$tries"); do
  file="$work/words $try.tsv"
  printf 'сло\xcc\x81во%s\tword %s\n' "$try" "$try" >"$file"
  before=$(lists)
  xdotool windowactivate --sync "$main"
  xdotool key ctrl+o
  wait_until shown '^Quillmere - Add a word file$' || { echo "try $try: Ctrl+O opened no file chooser"; exit 1; }
  # The chooser's file name box has the focus once it is active.
  sleep 0.3
  xdotool type --delay 5 "$file"
  xdotool key Return
  wait_until shown '^Quillmere - Add words$' || { echo "try $try: the chosen file opened no Add words dialog"; exit 1; }
  xdotool key Return
  wait_until shown '^Quillmere$' || { echo "try $try: Return in Add words showed no report"; exit 1; }
  [ "$(lists)" != "$before" ] || { echo "try $try: Return in Add words added nothing"; exit 1; }
  xdotool key Return
  wait_until gone '^Quillmere - Add words$' || { echo "try $try: the dialog stayed after its report"; exit 1; }
  wait_until gone '^Quillmere$' || { echo "try $try: the report stayed after Return"; exit 1; }
done
kill "$game"
wait "$game" || true
game=""
words=$("$tool" export "Quillmere w50.txt"; "$tool" export "Quillmere new.txt")
for try in $(seq 1 "$tries"); do
  grep -q "^сло́во$try	word $try\$" <<<"$words" || { echo "the words of file $try are in neither list"; exit 1; }
done
echo "Return in Add words put the words of all $tries files into play"
