#!/usr/bin/env bash
# Starts the real program under Xvfb with an accessibility bus, as a screen reader's desktop has,
# and reads the main window over AT-SPI: the toolbar's push buttons with their keys, the named
# slider, the time bar and the displays with their numbers, the board named by the phase of the
# game, and its sixteen buttons, each named by where it stands. A press on "New Game" through
# AT-SPI deals a level; the board's sixteen buttons then carry the dealt words, their Russian
# marked as Russian in the text's attributes, and the game runs on. Any call that fails fails
# the test.
set -euo pipefail
shopt -s inherit_errexit
program=$1
trap 'kill "${pid:-}" "${bus:-}" 2>/dev/null || true; wait "${pid:-}" "${bus:-}" 2>/dev/null || true; rm -rf "${work:-}"' EXIT
source "$(dirname "$0")/atspi_client.sh"

start_on_accessibility_bus "$program"

nodes=$(tree /org/a11y/atspi/accessible/root)
expect() { # a "role|name" that must stand in the tree, and how often
  local count
  count=$(grep -c "^$1|" <<<"$nodes" || true)
  [ "$count" -eq "${2:-1}" ] || { echo "expected $1 ${2:-1} times, found $count in:"; echo "$nodes"; exit 1; }
}
for command in Quit "New Game" Scores Alphabit Pause Continue "Hide and Begin" Help; do
  expect "push button|$command"
done
expect "slider|Time words stay shown"
expect "progress bar|Time remaining 100%"
expect "label|Level 1"
expect "label|Score 5000"
expect "tool bar|Board, between games"
for column in left right; do
  for row in 1 2 3 4 5 6 7 8; do expect "push button|hidden, $column $row"; done
done

new_game=$(grep "^push button|New Game|" <<<"$nodes" | cut -d'|' -f3)
binding=$(call "$app" "$new_game" org.a11y.atspi.Action.GetKeyBinding int32:0)
binding=$(trimmed "$binding")
[ "$binding" = ";;n" ] || { echo "New Game's key binding reads \"$binding\", not \";;n\""; exit 1; }
call "$app" "$new_game" org.a11y.atspi.Action.DoAction int32:0 >/dev/null
board=$(grep "^tool bar|Board, " <<<"$nodes" | cut -d"|" -f3)
buttons=$(children "$board")
count=$(wc -w <<<"$buttons")
[ "$count" -eq 16 ] || { echo "after New Game the board has $count buttons, not 16"; exit 1; }
for button in $buttons; do
  word=$(name "$button")
  case "$word" in
    "" | hidden* | cleared*) echo "after New Game a board button reads \"$word\""; exit 1 ;;
  esac
done
# The text of a word's name tells its language, run by run: a reader with a Russian voice takes it
# for the word alone, and its own for the place.
first=$(head -n 1 <<<"$buttons")
label=$(name "$first")
word=${label%%, left 1}
[ "$word" != "$label" ] || { echo "the first board button reads \"$label\", not a word at left 1"; exit 1; }
language_run() { # path offset: "language start end" as the text's attributes give them
  local reply
  reply=$(call "$app" "$1" org.a11y.atspi.Text.GetAttributeRun int32:"$2" boolean:false)
  reply=$(tr -s '\n ' '  ' <<<"$reply")
  sed -n 's/.*dict entry( language \([a-z]*\) ).*int32 \([0-9]*\) int32 \([0-9]*\).*/\1 \2 \3/p' <<<"$reply"
}
length=$(printf "%s" "$word" | LC_ALL=C.UTF-8 wc -m)
total=$(printf "%s" "$label" | LC_ALL=C.UTF-8 wc -m)
run=$(language_run "$first" 0)
[ "$run" = "ru 0 $length" ] || { echo "\"$word\" of \"$label\" is marked \"$run\", not \"ru 0 $length\""; exit 1; }
run=$(language_run "$first" "$((length + 2))")
[ "$run" = "en $length $total" ] || { echo "the place in \"$label\" is marked \"$run\", not \"en $length $total\""; exit 1; }
kill -0 "$pid" 2>/dev/null || { echo "the game ended"; exit 1; }
echo "the board reads as sixteen words, Russian marked as Russian, and the game runs on"
