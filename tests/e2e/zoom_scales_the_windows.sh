#!/usr/bin/env bash
# Starts the real program under Xvfb with a window manager and zooms it with its keys: at 200% the
# main window is 1264 x 906 pixels inside its frame, a click at the doubled place of "New Game"
# deals a level, and the zoom is kept for the next start, where the window looks as it did when
# zoomed live (everything repainted at the new size). The desktop's own scale is multiplied: with
# QT_SCALE_FACTOR=1.25 the kept 200% makes the window 2.5 times its size, and with Xft.dpi 144
# (150%) three times.
set -euo pipefail
program=$1
export XVFB_SCREEN=2048x1536x24
source "$(dirname "$0")/common.sh"
trap 'kill "${pid:-}" "${window_manager:-}" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work" "${window_manager_home:-}"' EXIT
# No session bus: without one, D-Bus would start one for the game's first screen-reader check by
# forking, which can hang a sanitized build's threads.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
start_window_manager

start_game() {
  "$program" &
  pid=$!
  wait_for_main_window "$pid"
  main=$(main_window_id)
  xdotool windowactivate --sync "$main"
  wait_until has_keyboard '^Quillmere  --  '
}
# The main window's inside, as "WIDTHxHEIGHT".
client_size() { xwininfo -id "$main" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
expect_size() { # the size, what it is for
  wait_until [ "$(client_size)" = "$1" ] || { echo "$2: the window is $(client_size), not $1"; exit 1; }
}
# A left click at a place of the main window's inside, in screen pixels.
click_at() {
  local x y
  eval "$(xwininfo -id "$main" | awk '/Absolute upper-left X:/ {print "x=" $4} /Absolute upper-left Y:/ {print "y=" $4}')"
  xdotool mousemove --sync $((x + $1)) $((y + $2))
  [ "${3:-}" = no ] || xdotool click 1
}
# The main window's inside, as a picture, with the pointer away from every control.
shoot() {
  click_at 1200 850 no
  import -window "$main" "$1"
}
quit_game() {
  xdotool key ctrl+q
  wait "$pid" || true
  pid=
}

start_game
expect_size 632x453 "at the start"
xdotool key ctrl+equal
expect_size 790x566 "after Ctrl+="
xdotool key ctrl+plus ctrl+KP_Add
expect_size 1264x906 "after Ctrl++ twice more"
xdotool key ctrl+plus
expect_size 1264x906 "after Ctrl++ at 200%"
sleep 0.5
shoot live.png

# "New Game" stands at x 38..98, y 0..19 of the window at 100%: its middle at 200% is (136, 20),
# while (68, 10), its middle at 100%, lands on nothing at 200%.
before=$(cksum <"Quillmere w50.txt")
click_at 68 10
sleep 0.5
[ "$(cksum <"Quillmere w50.txt")" = "$before" ] || { echo "a click at New Game's place at 100% dealt a level at 200%"; exit 1; }
click_at 136 20
wait_until [ "$(cksum <"Quillmere w50.txt")" != "$before" ] \
  || { echo "a click at New Game's doubled place dealt no level"; exit 1; }

grep -qx 'Zoom=200' "$XDG_CONFIG_HOME/quillmere/quillmere.conf" \
  || { echo "the zoom was not kept:"; cat "$XDG_CONFIG_HOME/quillmere/quillmere.conf"; exit 1; }
quit_game
start_game
expect_size 1264x906 "at a new start after 200%"
sleep 0.5
shoot started.png
differ=$(compare -metric AE live.png started.png null: 2>&1 || true)
[ "$differ" = 0 ] || { echo "zoomed live, the window differs in $differ pixels from a start at 200%"; exit 1; }
xdotool key ctrl+minus
expect_size 948x680 "after Ctrl+-"
xdotool key ctrl+0
expect_size 632x453 "after Ctrl+0"
xdotool key ctrl+plus ctrl+plus ctrl+plus
expect_size 1264x906 "back at 200%"
quit_game

QT_SCALE_FACTOR=1.25 start_game
expect_size 1580x1133 "QT_SCALE_FACTOR=1.25 at 200%"
quit_game
# A desktop at 150% tells its programs so through the X resources.
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	144
"
start_game
expect_size 1896x1359 "Xft.dpi 144 at 200%"
xdotool key ctrl+0
expect_size 948x680 "Xft.dpi 144 at 100%"
quit_game
echo "every zoom step scaled the window, a click at a doubled place hit its button, and the zoom was kept"
