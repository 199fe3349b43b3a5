#!/usr/bin/env bash
# Plays the opening of a game under a virtual X display and photographs the windows:
# the main window in the play phase with a word revealed, then the Scores, Help, alphabet and
# Progress windows (this one over a scripted fortnight of games), and last the main window zoomed
# to 200% in the study phase, as PNGs in docs/screenshots/. Builds the program first when needed.
#   scripts/screenshots.sh [build-dir]     (default: build-screenshots in the source tree)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-screenshots}")
out="$root/docs/screenshots"

if [ -z "${QUILLMERE_SCREENSHOT_DISPLAY:-}" ]; then
  for tool in xvfb-run xdotool import; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup.sh" >&2; exit 1; }
  done
  cmake -S "$root" -B "$build" >/dev/null
  cmake --build "$build" --target quillmere scripted_week -j"$(nproc)" >/dev/null
  exec xvfb-run -a -s "-screen 0 1600x1200x24" env QUILLMERE_SCREENSHOT_DISPLAY=1 "$0" "$build"
fi

work=$(mktemp -d)
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A few finished games, so the Scores window has a list to show; the program keeps an existing log.
printf 'Score = %-17s(level %d)\r\n' 3120 2 4210 3 2890 2 >"$work/Quillmere log.txt"
# Two weeks of games up to today, for the Progress window's charts and trouble words.
"$build/tests/history/scripted_week" "$work/Quillmere history.sqlite"

# The settings are the run's own: the zoom it sets stays out of the player's.
(cd "$work" && XDG_CONFIG_HOME="$work/.config" exec "$build/quillmere") &
game_pid=$!

# Prints the id of the window whose title is exactly $1, waiting up to ten seconds for it.
window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  echo "window \"$1\" did not appear" >&2
  exit 1
}

# Clicks at a point of the main window's client area.
click() {
  xdotool mousemove --window "$main" "$1" "$2" click 1
  sleep 0.3
}

shoot() {
  import -window "$1" "$out/$2.png"
  echo "wrote docs/screenshots/$2.png"
}

mkdir -p "$out"
main=$(window "Quillmere  --  .*")
sleep 0.5

click 68 10   # "New Game"
# The slider at its right end keeps a revealed word up longest.
xdotool mousemove --window "$main" 225 33 mousedown 1 mousemove --window "$main" 330 33 mouseup 1
click 348 10  # "Hide and Begin"
xdotool mousemove --window "$main" 157 88 click 1  # the top left board button
shoot "$main" main-window

click 127 10  # "Scores"
scores=$(window "Quillmere - Scores")
sleep 0.3
shoot "$scores" scores
xdotool mousemove --window "$scores" 158 258 click 1  # its "Ok"
sleep 0.3

click 420 10  # "Help"
help=$(window "Quillmere - Help")
sleep 0.3
shoot "$help" help
xdotool mousemove --window "$help" 484 321 click 1
sleep 0.3

click 173 10  # "Alphabit"
alpha=$(window "Quillmere - Alphabit Info")
sleep 0.3
shoot "$alpha" alphabet
xdotool key Escape
sleep 0.3

xdotool key --window "$main" g  # the Progress window
progress=$(window "Quillmere - Progress")
sleep 0.3
shoot "$progress" progress
xdotool key Escape
sleep 0.3

xdotool key --window "$main" ctrl+plus ctrl+plus ctrl+plus
sleep 0.5
xdotool key --window "$main" n  # a new game's study phase: every word face up
sleep 0.5
shoot "$main" main-window-200
