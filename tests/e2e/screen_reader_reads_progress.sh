#!/usr/bin/env bash
# Starts the real program under Xvfb with an accessibility bus over a scripted fortnight of games,
# opens the Progress window with the G key and reads it over AT-SPI: each chart says in a sentence
# what it shows, and each trouble word is a push button named by the word (unmarked, as a speech
# engine reads it best), its meaning and its rate. Any call that fails fails the test.
set -euo pipefail
shopt -s inherit_errexit
program=$1
scripted_week=$2
trap 'kill "${pid:-}" "${bus:-}" 2>/dev/null || true; wait "${pid:-}" "${bus:-}" 2>/dev/null || true; rm -rf "${work:-}"' EXIT
source "$(dirname "$0")/atspi_client.sh"

"$scripted_week" "Quillmere history.sqlite"
start_on_accessibility_bus "$program"

# No window manager runs: the game gets the keyboard by being given the input focus.
wait_until shown '^Quillmere  --  ' || true
xdotool windowfocus --sync "$(shown_window '^Quillmere  --  ')"
xdotool key g
wait_until shown '^Quillmere - Progress$' || true

nodes=$(tree /org/a11y/atspi/accessible/root)
chart=$(grep '|Timed scores chart|' <<<"$nodes" | cut -d'|' -f3)
[ -n "$chart" ] || { echo "no timed scores chart in:"; echo "$nodes"; exit 1; }
said=$(property "$chart" Description)
[[ $said == "Best timed score this week "*", up from "*" last week; mean "* ]] ||
  { echo "the scores chart says \"$said\""; exit 1; }
words=$(grep '|Words chart|' <<<"$nodes" | cut -d'|' -f3)
said=$(property "$words" Description)
[[ $said == "Words met "*", learnt "*", retired "* ]] || { echo "the words chart says \"$said\""; exit 1; }
# The word the scripted games miss most comes first.
grep -q "^push button|яблоко - apple: missed [0-9]* of its last 10 showings ([0-9]*%)|" <<<"$nodes" ||
  { echo "no trouble word button for яблоко in:"; echo "$nodes"; exit 1; }
kill -0 "$pid" 2>/dev/null || { echo "the game ended"; exit 1; }
echo "the Progress window reads as sentences and named trouble words"
