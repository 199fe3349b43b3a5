#!/usr/bin/env bash
# Starts the real program several times in one directory under Xvfb with a window manager. A
# second start brings the running game's window to the front as the active window, from behind
# another window and from minimised; it shows no box, ends with status 0 and leaves every file
# of the directory exactly as it was, while the first game plays on. Only when the running game
# cannot answer (here it is stopped) does the second start say, in a box, that the game is
# already running. A game killed without letting go of its lock does not keep the next start out.
set -euo pipefail
program=$1
source "$(dirname "$0")/common.sh"
trap 'kill -CONT "${first:-}" 2>/dev/null || true
  kill "${first:-}" "${second:-}" "${cover:-}" "${window_manager:-}" 2>/dev/null || true
  wait "${first:-}" "${second:-}" 2>/dev/null || true
  rm -rf "$work" "$work.err" "${window_manager_home:-}"' EXIT
start_window_manager
"$program" &
first=$!
wait_for_main_window "$first"
[ "$(main_windows)" -eq 1 ] || { echo "the first game showed more than one main window"; exit 1; }
game=$(($(main_window_id)))
before=$(ls -l --time-style=full-iso . && md5sum -- *)

# Waits up to 10 seconds for the given window to be the active one.
wait_until_active() {
  for _ in $(seq 1 100); do
    [ "$(active_window)" = "$1" ] && return 0
    sleep 0.1
  done
  echo "$2: the active window is $(active_window), not the game's $1"
  exit 1
}
# Whether the game's window is on the screen (not minimised, not hidden).
viewable() { [[ $(xwininfo -id "$game") == *IsViewable* ]]; }
hidden() { ! viewable; }
# A message box of the second start: its window is titled like the program.
message_box() { xdotool search --onlyvisible --name '^Quillmere$' 2>/dev/null | head -n1 || true; }
# Starts the program again and waits for it to end; what it said goes to $said, its status to
# $status. With "dismiss" it must show a box, which is dismissed with Return; without, it must
# show none. A window found while it is still being mapped may be gone a moment later, so the
# key is sent until the program has ended.
second_start() {
  "$program" 2>"$work.err" &
  second=$!
  local shown="" box
  for _ in $(seq 1 300); do
    kill -0 "$second" 2>/dev/null || break
    box=$(message_box)
    if [ -n "$box" ]; then
      [ "${1:-}" = dismiss ] || { echo "the second start showed a box"; exit 1; }
      if [ -z "$shown" ]; then
        shown=yes
        [ "$(main_windows)" -eq 1 ] || { echo "the second start opened a main window of its own"; exit 1; }
      fi
      xdotool key --window "$box" Return 2>/dev/null || true
    fi
    sleep 0.1
  done
  if [ "${1:-}" = dismiss ] && [ -z "$shown" ]; then
    echo "the second start showed no message"
    cat "$work.err"
    exit 1
  fi
  status=0
  wait "$second" || status=$?
  second=""
  said=$(cat "$work.err")
  [ "$status" -eq 0 ] || { echo "the second start ended with status $status:"; echo "$said"; exit 1; }
  echo "$said" | grep -q "Quillmere is already running in this folder" ||
    { echo "the second start did not say why it ended:"; echo "$said"; exit 1; }
  [ "$(main_windows)" -eq 1 ] || { echo "the second start left a main window of its own"; exit 1; }
}

# Behind another window.
xmessage -name cover "another program" &
cover=$!
for _ in $(seq 1 100); do
  covering=$(xdotool search --onlyvisible --classname '^cover$' 2>/dev/null | head -n1 || true)
  [ -n "$covering" ] && break
  sleep 0.1
done
[ -n "$covering" ] || { echo "the covering window did not appear"; exit 1; }
xdotool windowactivate --sync "$covering"
wait_until_active "$covering" "before the second start"
second_start
wait_until_active "$game" "after a second start behind another window"

# Minimised.
# xdotool's --sync does not wait for a minimise (it returns at once, before the window manager
# has iconified anything), so the window's map state is watched here.
xdotool windowminimize "$game"
wait_until hidden || { echo "the game's window did not minimise"; exit 1; }
second_start
wait_until_active "$game" "after a second start while minimised"
viewable || { echo "the game's window stayed minimised"; exit 1; }

# A game that cannot answer.
kill -STOP "$first"
second_start dismiss
kill -CONT "$first"

after=$(ls -l --time-style=full-iso . && md5sum -- *)
if [ "$before" != "$after" ]; then
  echo "the second starts touched the files:"
  diff <(echo "$before") <(echo "$after") || true
  exit 1
fi
kill -0 "$first" 2>/dev/null || { echo "the first game ended"; exit 1; }

# A lock left behind by a game that was killed does not keep the next one out.
kill -9 "$first"
wait "$first" 2>/dev/null || true
for _ in $(seq 1 100); do
  [ "$(main_windows)" -eq 0 ] && break
  sleep 0.1
done
[ "$(main_windows)" -eq 0 ] || { echo "the killed game's window did not go"; exit 1; }
[ -e Quillmere.lock ] || { echo "the killed game left no lock to take over"; exit 1; }
"$program" &
first=$!
wait_for_main_window "$first"
echo "a second start brought the running game forward and left its files alone; a killed game's lock was taken over"
