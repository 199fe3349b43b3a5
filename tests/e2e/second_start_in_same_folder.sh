#!/usr/bin/env bash
# Starts the real program twice in one directory under Xvfb. The second start must say that the
# game is already running there, end with status 0 once that is dismissed, and leave every file
# of the directory exactly as it was, while the first game plays on. A game killed without
# letting go of its lock does not keep the next start out.
set -euo pipefail
program=$1
if [ -z "${IN_XVFB:-}" ]; then
  IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'kill "$first" "${second:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
"$program" 2>/dev/null &
first=$!

main_windows() { xwininfo -root -tree | grep -c '"Quillmere  --  ' || true; }
for _ in $(seq 1 300); do
  [ "$(main_windows)" -ge 1 ] && break
  kill -0 "$first" 2>/dev/null || { echo "the first game ended before showing its window"; exit 1; }
  sleep 0.1
done
[ "$(main_windows)" -eq 1 ] || { echo "the first game showed no main window within 30 seconds"; exit 1; }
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
echo "$said" | grep -q "Quillmere is already running in this folder" || { echo "the second start did not say why:"; echo "$said"; exit 1; }
after=$(ls -l --time-style=full-iso . && md5sum -- *)
[ "$before" = "$after" ] || { echo "the second start touched the files:"; diff <(echo "$before") <(echo "$after") || true; exit 1; }
kill -0 "$first" 2>/dev/null || { echo "the first game ended"; exit 1; }

# A lock left behind by a game that was killed does not keep the next one out.
kill -9 "$first"
wait "$first" 2>/dev/null || true
[ -e Quillmere.lock ] || { echo "the killed game left no lock to take over"; exit 1; }
"$program" 2>/dev/null &
first=$!
for _ in $(seq 1 300); do
  [ "$(main_windows)" -ge 1 ] && break
  kill -0 "$first" 2>/dev/null || { echo "a start after a killed game ended without its window"; exit 1; }
  sleep 0.1
done
[ "$(main_windows)" -eq 1 ] || { echo "a start after a killed game showed no main window"; exit 1; }
echo "the second start left the running game and its files alone; a killed game's lock was taken over"
