#!/usr/bin/env bash
# Plays one level of the real program by keys alone, as a blind learner does, with the Orca screen
# reader on a real X server, and checks what Orca says, from its own debug record of its speech:
# the level's start, every word of the study phase with its place, each revealed word once, each
# pair's outcome, the cleared level with its bonus, the time left on demand (I), and, once the
# next level's time has run out, the end of the game with its final score and the high score that
# the log's first game always is. The pairs are found by ear: the words and meanings heard in the
# study phase, level with each other, tell which meaning belongs to the word each reveal says.
# Then, with speech on, the game's own voice says the Russian words and Orca only where they
# stand. Orca's speech transcript is left in $ORCA_TRANSCRIPT when that is set.
#   orca_hears_a_level.sh GAME
set -euo pipefail
shopt -s inherit_errexit
program=$(readlink -f "$1")
finish() {
  [ -z "${ORCA_TRANSCRIPT:-}" ] || said >"$ORCA_TRANSCRIPT"
  kill "${pid:-}" "${orca:-}" "${window_manager:-}" "${bus:-}" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work" "${window_manager_home:-}"
}
trap finish EXIT
source "$(dirname "$0")/orca_client.sh"
# The game's own voice plays into a file: a voice without a sound device would leave the words to
# Orca, and Orca would say them.
printf 'pcm.!default { type file slave.pcm "null" file "%s" format "raw" }\n' "$work/voice.raw" >"$work/.asoundrc"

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
# The first game in the log is its best.
hear "$from" '^Game Over\. Final score [0-9]+, level 2\. High Score!!!$' >/dev/null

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
