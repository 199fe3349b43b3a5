#!/usr/bin/env bash
# Starts the real program under Xvfb with a window manager and holds each toolbar key down for two
# seconds, long enough for the X server to repeat it some thirty times: each runs its command once.
# N deals one level (the seen-counts of the working list rise by eight, one for each word dealt), V
# turns speech on once, T chooses untimed play once, each zoom key takes the zoom one step, and the
# other keys rewrite no word file.
set -euo pipefail
program=$1
source "$(dirname "$0")/common.sh"
trap 'kill "${pid:-}" "${window_manager:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work" "${window_manager_home:-}"' EXIT
start_window_manager
"$program" &
pid=$!
wait_for_main_window "$pid"
main=$(main_window_id)

# The sum of the working list's seen-counts: from its fourth line on, each entry is a word, its
# meaning and its count.
seen_counts() { awk 'NR >= 4 && (NR - 4) % 3 == 2 && /^[0-9]+\r?$/ { sum += $0 } END { print sum + 0 }' "Quillmere w50.txt"; }
word_files() { cksum "Quillmere w50.txt" "Quillmere new.txt"; }
hold() { # the key, as xdotool names it
  xdotool windowactivate --sync "$main"
  xdotool keydown "$1"
  sleep 2
  xdotool keyup "$1"
  # The game has read the release once it answers the window system again.
  sleep 0.5
  xdotool windowactivate --sync "$main"
}
close_side_windows() {
  for title in "Quillmere - Scores" "Quillmere - Help" "Quillmere - Alphabit Info" "Quillmere - Review" \
    "Quillmere - Progress"; do
    if shown "^$title\$"; then
      xdotool windowactivate --sync "$(shown_window "^$title\$")"
      xdotool key Escape
      sleep 0.3
    fi
  done
}

before=$(seen_counts)
hold n
after=$(seen_counts)
[ $((after - before)) -eq 8 ] || { echo "holding N dealt $(((after - before) / 8)) levels, not one"; exit 1; }

hold v
grep -qx 'Speech=true' "$XDG_CONFIG_HOME/quillmere/quillmere.conf" \
  || { echo "holding V did not leave speech turned on once:"; cat "$XDG_CONFIG_HOME/quillmere/quillmere.conf"; exit 1; }

setting() { grep -x "$1=.*" "$XDG_CONFIG_HOME/quillmere/quillmere.conf" | cut -d= -f2; }
hold t
[ "$(setting Untimed)" = true ] || { echo "holding T did not choose untimed play once: Untimed=$(setting Untimed)"; exit 1; }
hold t
# Each zoom key held, and the zoom it leaves from the one before.
for step in ctrl+plus:125 ctrl+equal:150 ctrl+KP_Add:200 ctrl+minus:150 ctrl+KP_Subtract:125 ctrl+0:100; do
  hold "${step%%:*}"
  [ "$(setting Zoom)" = "${step##*:}" ] \
    || { echo "holding ${step%%:*} left the zoom at $(setting Zoom)%, not ${step##*:}%"; exit 1; }
done

files=$(word_files)
for key in h p c s a r g i F1 space Return; do
  hold "$key"
  close_side_windows
  [ "$(word_files)" = "$files" ] || { echo "holding $key rewrote the word files"; exit 1; }
  kill -0 "$pid" || { echo "holding $key ended the game"; exit 1; }
done
echo "every toolbar key held for two seconds ran its command once"
