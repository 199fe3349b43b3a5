#!/usr/bin/env bash
# Starts the real program twice in one directory under Xvfb. The second start must say that the
# game is already running there, end with status 0 once that is dismissed, and leave every file
# of the directory exactly as it was, while the first game plays on. A game killed without
# letting go of its lock does not keep the next start out.
set -euo pipefail
program=$1
source "$(dirname "$0")/common.sh"
trap 'kill "$first" "${second:-}" 2>/dev/null || true; rm -rf "$work" "$work.err"' EXIT
"$program" &
first=$!
wait_for_main_window "$first"
[ "$(main_windows)" -eq 1 ] || { echo "the first game showed more than one main window"; exit 1; }
before=$(ls -l --time-style=full-iso . && md5sum -- *)

"$program" 2>"$work.err" &
second=$!
# The message box is dismissed with Return; a window found while it is still being mapped may
# be gone a moment later, so the key is sent until the program has ended.
shown=""
for _ in $(seq 1 300); do
  kill -0 "$second" 2>/dev/null || break
  box=$(xdotool search --onlyvisible --name '^Quillmere$' 2>/dev/null | head -n1 || true)
  if [ -n "$box" ]; then
    if [ -z "$shown" ]; then
      shown=yes
      [ "$(main_windows)" -eq 1 ] || { echo "the second start opened a main window of its own"; exit 1; }
    fi
    xdotool key --window "$box" Return 2>/dev/null || true
  fi
  sleep 0.1
done
[ -n "$shown" ] || { echo "the second start showed no message"; cat "$work.err"; exit 1; }
status=0
wait "$second" || status=$?
second=""
said=$(cat "$work.err")
rm -f "$work.err"

[ "$status" -eq 0 ] || { echo "the second start ended with status $status:"; echo "$said"; exit 1; }
if ! echo "$said" | grep -q "Quillmere is already running in this folder"; then
  echo "the second start did not say why:"
  echo "$said"
  exit 1
fi
after=$(ls -l --time-style=full-iso . && md5sum -- *)
if [ "$before" != "$after" ]; then
  echo "the second start touched the files:"
  diff <(echo "$before") <(echo "$after") || true
  exit 1
fi
kill -0 "$first" 2>/dev/null || { echo "the first game ended"; exit 1; }

# A lock left behind by a game that was killed does not keep the next one out.
kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -e Quillmere.lock ] || { echo "the killed game left no lock to take over"; exit 1; }
"$program" &
first=$!
wait_for_main_window "$first"
echo "the second start left the running game and its files alone; a killed game's lock was taken over"
