#!/usr/bin/env bash
# Plays one level of the real program by keys alone, as a blind learner does, with the Orca screen
# reader on a real X server, and checks what Orca says, from its own debug record of its speech:
# the level's start, every word of the study phase with its place, each revealed word once, each
# pair's outcome, the cleared level with its bonus, the time left on demand (I), and, once the
# next level's time has run out, the end of the game with its final score. The pairs are found by
# ear: the words and meanings heard in the study phase, level with each other, tell which meaning
# belongs to the word each reveal says. Then, with speech on, the game's own voice says the Russian
# words and Orca only where they stand. Orca's speech transcript is left in $ORCA_TRANSCRIPT when
# that is set.
#   orca_hears_a_level.sh GAME
set -euo pipefail
shopt -s inherit_errexit
program=$(readlink -f "$1")
if [ -z "${IN_XVFB:-}" ]; then
  IN_XVFB=1 exec "$(dirname "$0")/with_x_server.sh" dbus-run-session -- "$0" "$@"
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)
finish() {
  [ -z "${ORCA_TRANSCRIPT:-}" ] || said >"$ORCA_TRANSCRIPT"
  kill "${pid:-}" "${orca:-}" "${window_manager:-}" "${bus:-}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work" "${window_manager_home:-}"
}
trap finish EXIT
source "$(dirname "$0")/silent_settings.sh"
source "$(dirname "$0")/common.sh"
cd "$work"
# Orca keeps its settings under the home folder; they are this test's own.
export HOME=$work XDG_DATA_HOME=$work/.data XDG_CACHE_HOME=$work/.cache
# The game's own voice plays into a file: a voice without a sound device would leave the words to
# Orca, and Orca would say them.
printf 'pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' "$work/voice.raw" >"$work/.asoundrc"

# Orca runs once for a user on the whole machine: a second one quits at once. Tests of other
# checkouts wait their turn here, and for any other Orca to end.
exec 9>"${TMPDIR:-/tmp}/quillmere-orca-$(id -u).lock"
flock -w 240 9 || { echo "another Orca test kept the screen reader for four minutes"; exit 1; }
for _ in $(seq 1 240); do
  pgrep -u "$(id -u)" -x orca >/dev/null || break
  sleep 1
done
pgrep -u "$(id -u)" -x orca >/dev/null && { echo "another Orca ran for this user for four minutes"; exit 1; }

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
start_window_manager
log=$work/orca.log
# Orca writes its record through a terminal, which it writes a line at a time; into a file it would
# write it in blocks, a second or more behind what it says.
script -qfec "orca --debug-file /dev/stdout" "$log" >/dev/null 2>&1 </dev/null &
orca=$!

# What Orca said after the first $1 bytes of its record (all of it by default), one utterance a
# line, with the time it said it; its record is long, so the search reads only its new part.
said() { tail -c +"$((${1:-0} + 1))" "$log" 2>/dev/null | sed -n "s/^\([0-9:.]*\) - SPEECH OUTPUT: '\(.*\)' *{'established.*$/\1 \2/p" || true; }
spoken() { said "$@" | cut -d' ' -f2-; }
count() { stat -c %s "$log"; }
# The text as an extended regular expression that matches it alone.
literal() { sed 's/[][\.*^$(){}+?|/]/\\&/g' <<<"$1"; }
# Waits up to ten seconds (or $patience tries) for Orca to say a line matching the pattern after
# the first $1 bytes of its record, and not matching the third argument when given; prints that line, or with a fourth
# argument the line that many lines after it.
hear() { # from pattern [unlike [after]]
  local line
  for _ in $(seq 1 "${patience:-400}"); do
    line=$(spoken "$1" | grep -v -E "${3:-^$}" | grep -m 1 -A "${4:-0}" -E "$2" | sed -n "$((${4:-0} + 1))p" || true)
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.025
  done
  echo "Orca did not say /$2/; it said:" >&2
  spoken "$1" >&2
  return 1
}
for _ in $(seq 1 200); do grep -q "SPEECH OUTPUT: 'Screen reader on." "$log" 2>/dev/null && break; sleep 0.1; done

"$program" >/dev/null 2>&1 &
pid=$!
# A sanitized build starts slowly.
patience=2400 hear 0 '^Quillmere  --  .* frame\.$' >/dev/null
xdotool windowactivate --sync "$(main_window_id)"

from=$(count)
xdotool key n
hear "$from" '^Level 1\.$' >/dev/null
# The slider at its top: a revealed word stays up as long as it can.
xdotool key --delay 30 plus plus plus plus plus plus plus plus plus

# The study phase, read button by button: down the left column, then up the right one.
declare -A row_of_meaning word_of_row
study() { # key expected-place
  local from line
  from=$(count)
  xdotool key "$1"
  line=$(hear "$from" ", $2 push button\.$")
  echo "${line%, "$2" push button.}"
}
for row in 1 2 3 4 5 6 7 8; do
  word_of_row[$row]=$(study "$([ "$row" = 1 ] && echo Up || echo Down)" "left $row")
done
for row in 8 7 6 5 4 3 2 1; do
  meaning=$(study "$([ "$row" = 8 ] && echo Right || echo Up)" "right $row")
  row_of_meaning[$meaning]=$row
done
# A word and its meaning stand level with each other: the word of row r means the meaning of row r.
declare -A meaning_of_word
for meaning in "${!row_of_meaning[@]}"; do meaning_of_word[${word_of_row[${row_of_meaning[$meaning]}]}]=$meaning; done

from=$(count)
xdotool key h
hear "$from" '^hidden, right 1 push button\.$' >/dev/null
at=9 # the ring's slot, counted 1..16 down the left column and then the right one
ring_to() { # slot; sets $keys to the keys that take the ring there
  keys=()
  while [ $(((at - 1) / 8)) -lt $((($1 - 1) / 8)) ]; do keys+=(Right); at=$((at + 8)); done
  while [ $(((at - 1) / 8)) -gt $((($1 - 1) / 8)) ]; do keys+=(Left); at=$((at - 8)); done
  while [ $(((at - 1) % 8)) -lt $((($1 - 1) % 8)) ]; do keys+=(Down); at=$((at + 1)); done
  while [ $(((at - 1) % 8)) -gt $((($1 - 1) % 8)) ]; do keys+=(Up); at=$((at - 1)); done
}
# A pick of the meaning that comes after the word has hidden again (the player was too slow) is no
# second pick: the word is revealed again.
declare -A reveals
for row in 1 2 3 4 5 6 7 8; do
  for attempt in 1 2 3 4 5; do
    from=$(count)
    ring_to "$row"
    xdotool key --delay 20 "${keys[@]}" space
    line=$(hear "$from" ", left $row push button\.$" '^(hidden|cleared), ')
    word=${line%, left "$row" push button.}
    reveals[$word]=$attempt
    meaning=${meaning_of_word[$word]:-}
    [ -n "$meaning" ] || { echo "\"$word\" was not heard in the study phase"; exit 1; }
    right=${row_of_meaning[$meaning]}
    from=$(count)
    ring_to $((8 + right))
    xdotool key --delay 20 "${keys[@]}" space
    hear "$from" "^$(literal "$meaning"), right $right push button\.$" >/dev/null
    # The outcome is said with the meaning, right after it, in one utterance that the record
    # splits; the meaning alone is a first pick of its own, and hides again.
    outcome=$(hear "$from" "^$(literal "$meaning"), right $right push button\.$" '' 1)
    [ "$outcome" = "A pair, 250 points." ] && break
    hear "$from" "^hidden, right $right push button\.$" >/dev/null
  done
  [ "$outcome" = "A pair, 250 points." ] || { echo "no pair found for left $row"; exit 1; }
  if [ "$row" -lt 8 ]; then
    hear "$from" "^cleared, right $right push button\.$" >/dev/null
  else
    hear "$from" '^Level cleared\. Level 2, bonus 2500\.$' >/dev/null
  fi
done

from=$(count)
xdotool key i
hear "$from" '^Level 2, score [0-9]+, time left [0-9]+%, about [0-9]+ seconds\.$' >/dev/null
# The next level's time runs out.
for _ in $(seq 1 60); do
  xdotool search --onlyvisible --name '^Quillmere - Scores$' >/dev/null 2>&1 && break
  sleep 1
done
hear "$from" '^Game Over\. Final score [0-9]+, level 2\.' >/dev/null

# Each revealed word was said once each time its button turned up, besides once in the study phase: the
# words of level 1 are counted up to its end, where the first button of the next level is said.
level_one=$(spoken | awk '/^Level cleared\./ { exit } NR > 1 { print previous } { previous = $0 }')
for row in 1 2 3 4 5 6 7 8; do
  word=${word_of_row[$row]}
  times=$(grep -c -E "^$(literal "$word"), left " <<<"$level_one" || true)
  [ "$times" -eq $((1 + reveals[$word])) ] \
    || { echo "\"$word\" was said $times times in the study phase and ${reveals[$word]} reveals"; exit 1; }
done

# With speech on the game's own voice says each Russian word, stressed as marked, and Orca says only
# where it stands, after the word: Orca's words wait for the game's voice to end (which the unit
# tests pin, through the speech recorder).
xdotool key Return
wait_until gone '^Quillmere - Scores$'
xdotool windowactivate --sync "$(main_window_id)"
sleep 1
voice_on=$(count)
says() { # key expected-line [unlike]
  local from
  from=$(count)
  xdotool key "$1"
  hear "$from" "$2" "${3:-^$}" >/dev/null
}
says v 'Speech on\.$'
# A new deal leaves the ring's button named "left 1", as Orca was last told: only the level is said.
says n '^Level 1\.$'
says Down '^left 2 push button\.$'
says Right ', right 2 push button\.$' '^hidden, '
says h '^hidden, right 2 push button\.$'
says Left '^hidden, left 2 push button\.$'
says space '^left 2 push button\.$'
russian=$(spoken "$voice_on" | LC_ALL=C.UTF-8 grep -E '[а-яёА-ЯЁ]' || true)
[ -z "$russian" ] || { echo "with speech on Orca said Russian words itself: $russian"; exit 1; }
echo "Orca said every event of a level played by keys, and with speech on left the words to the game's voice"
