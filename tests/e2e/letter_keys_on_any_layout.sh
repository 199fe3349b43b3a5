#!/usr/bin/env bash
# Starts the real program under Xvfb and plays its letter keys with a US and then a Russian
# keyboard layout active on the X server: on either layout the key in the place of N starts a new
# game (the game deals, which rewrites its working list) and the key in the place of S opens the
# Scores window, and the key in the place of G the Progress window. On the Russian layout those
# keys type т, ы and п.
set -euo pipefail
program=$1
source "$(dirname "$0")/common.sh"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
"$program" &
pid=$!
wait_for_main_window "$pid"
main=$(main_window_id)

scores_title='^Quillmere - Scores$'
progress_title='^Quillmere - Progress$'
# The title of the window that has the keyboard.
focused() { xdotool getwindowfocus getwindowname 2>/dev/null || true; }
# What became of the window with the title after its key, when it did not get the keyboard.
opened() {
  if gone "$1"; then echo "opened no window titled $1"; else echo "opened $1, but the keyboard is with \"$(focused)\""; fi
}
dealt_since() { [ "$(cksum <"Quillmere w50.txt")" != "$1" ]; }

for layout in "us n s g" "ru Cyrillic_te Cyrillic_yeru Cyrillic_pe"; do
  read -r name new_game scores progress <<<"$layout"
  setxkbmap "$name"
  # No window manager runs: the game gets the keyboard by being given the input focus.
  xdotool windowfocus --sync "$main"
  before=$(cksum <"Quillmere w50.txt")
  xdotool key "$new_game"
  wait_until dealt_since "$before" || { echo "layout $name: the key of N started no game"; exit 1; }
  xdotool key "$scores"
  wait_until has_keyboard "$scores_title" || { echo "layout $name: the key of S $(opened "$scores_title")"; exit 1; }
  xdotool key Escape
  wait_until gone "$scores_title" || { echo "layout $name: Escape did not close the Scores window; the keyboard is with \"$(focused)\""; exit 1; }
  xdotool windowfocus --sync "$main"
  xdotool key "$progress"
  wait_until has_keyboard "$progress_title" || { echo "layout $name: the key of G $(opened "$progress_title")"; exit 1; }
  xdotool key Escape
  wait_until gone "$progress_title" || { echo "layout $name: Escape did not close the Progress window; the keyboard is with \"$(focused)\""; exit 1; }
  kill -0 "$pid" || { echo "layout $name: the game ended"; exit 1; }
done
echo "the letter keys work by their place on a US and on a Russian layout"
