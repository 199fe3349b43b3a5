#!/usr/bin/env bash
# Moves about the real program by keys alone with the Orca screen reader on a real X server, and
# checks what Orca says, from its own debug record of its speech: the main window's opening words
# once, where-am-I on the board with the phase of the game, Tab and Shift+Tab through the controls
# of Help and of Scores, only the window's title and the board's button when a side window closes,
# and the slider, reached by Tab and moved to its top by +, read as 100 percent.
#   orca_hears_the_side_windows.sh GAME
set -euo pipefail
shopt -s inherit_errexit
program=$(readlink -f "$1")
finish() {
  kill "${pid:-}" "${orca:-}" "${window_manager:-}" "${bus:-}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work" "${window_manager_home:-}"
}
trap finish EXIT
source "$(dirname "$0")/orca_client.sh"

"$program" >/dev/null 2>&1 &
pid=$!
# A sanitized build starts slowly.
patience=2400 hear 0 '^Quillmere  --  .* frame\.$' >/dev/null
opening='V turns'
hear 0 '^Quillmere  --  .* frame\.$' '' 1 | grep -q "$opening" \
  || { echo "the main window did not say its opening words:"; spoken; exit 1; }
xdotool windowactivate --sync "$(main_window_id)"

# Says what Orca said to the key, a line matching the pattern.
press() { # key pattern
  local from
  from=$(count)
  xdotool key "$1"
  hear "$from" "$2" >/dev/null
}
# The side window closes, and Orca says the main window's title, the board and its button, and
# not the main window's opening words again.
close() { # key phase button
  local from
  from=$(count)
  xdotool key "$1"
  hear "$from" "^Board, $2 tool bar\.?$" >/dev/null
  hear "$from" "^$3 push button\.$" >/dev/null
  ! spoken "$from" | grep -q "$opening" \
    || { echo "closing a side window said the opening words again:"; spoken "$from"; exit 1; }
}

# Untimed, so that no time runs out while the test looks round.
press t '^Untimed play from the next New Game\.$'
press n '^Untimed play\. Level 1\.$'
press Down ', left 1 push button\.$'
press KP_Enter '^Board, untimed, studying tool bar .*, left 1 push button\.$'
press h '^hidden, left 1 push button\.$'
press KP_Enter '^Board, untimed, finding pairs tool bar hidden, left 1 push button\.$'

press F1 '^Playing the game:$'
press Tab '^Ok push button\.$'
press Tab '^Help text text\.$'
press shift+Tab '^Ok push button\.$'
close Escape 'untimed, finding pairs' 'hidden, left 1'

press s '^Ok push button\.$'
press Tab '^Review push button\.$'
press Tab '^Progress push button\.$'
press Tab '^Ok push button\.$'
press shift+Tab '^Progress push button\.$'
close Escape 'untimed, finding pairs' 'hidden, left 1'

press Tab '^Time words stay shown slider [0-9]+\.$'
xdotool key --delay 40 $(printf 'plus %.0s' $(seq 1 20))
press KP_Enter '^Time words stay shown slider 18 100 percent\.$'
press shift+Tab '^hidden, left 1 push button\.$'
echo "Orca said where the keyboard went in the side windows and on the board"
