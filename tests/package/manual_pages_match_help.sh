#!/usr/bin/env bash
# Holds each manual page to its program's --help: the same commands, the same options for each
# command and the same exit statuses, each difference named. The examples of quillmere-words(6)
# must run as written.
#   manual_pages_match_help.sh GAME WORDS_TOOL
set -euo pipefail
game=$(readlink -f "$1")
words=$(readlink -f "$2")
here=$(cd "$(dirname "$0")" && pwd)
pages="$here/../../packaging"
source "$here/check_support.sh"

# One entry a line: "command NAME", "option COMMAND NAME" and "status N". An option that every
# command takes has "*" for its command.
page_entries() {
  sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$1" | awk '
    /^\.SH / { section = $0; sub(/^\.SH +/, "", section); gsub(/"/, "", section); command = "*"; next }
    /^\.SS / && section == "COMMANDS" { command = $2; gsub(/"/, "", command); print "command", command; next }
    /^\.TP/ { tag = 1; next }
    tag {
      tag = 0
      if (section == "OPTIONS" || section == "COMMANDS") {
        n = split($0, words, /[ ",]+/)
        for (i = 1; i <= n; i++) if (words[i] ~ /^--?[a-z][a-z-]*$/) print "option", command, words[i]
      } else if (section == "EXIT STATUS") print "status", $2
    }'
}

# The same from a help text: the "Commands:", "Options:" and "Exit status:" lists, whose items
# stand two blanks in and end where two blanks part them from their explanation.
help_entries() {
  awk -v command="$1" '
    /^$|^[^ ]/ { list = "" }
    /^Commands:$/ { list = "command"; next }
    /^Options:$/ { list = "option"; next }
    /^Exit status:$/ { list = "status"; next }
    list == "" || !/^  [^ ]/ { next }
    { item = substr($0, 3); sub(/  .*/, "", item) }
    list == "command" { split(item, words, " "); print "command", words[1] }
    list == "status" { split(item, words, " "); print "status", words[1] }
    list == "option" {
      n = split(item, words, /[ ,]+/)
      for (i = 1; i <= n; i++) if (words[i] ~ /^-/) print "option", command, words[i]
    }'
}

# Every option of the page's OPTIONS section goes to each command.
with_shared_options() {
  awk '$1 == "command" { commands[$2]; count++ } $1 == "option" && $2 == "*" { shared[$3]; next } { print }
    END { for (c in commands) for (o in shared) print "option", c, o
          if (count == 0) for (o in shared) print "option * " o }' "$1"
}

compare() {
  local program=$1 page=$2 help=$3
  with_shared_options "$page" | sort -u >"$work/from-page"
  sort -u "$help" >"$work/from-help"
  while read -r entry; do
    fail "$program: the manual page has $entry, its --help does not"
  done < <(comm -23 "$work/from-page" "$work/from-help")
  while read -r entry; do
    fail "$program: --help has $entry, its manual page does not"
  done < <(comm -13 "$work/from-page" "$work/from-help")
}

page_entries "$pages/quillmere.6" >"$work/game-page"
"$game" --help | help_entries "*" >"$work/game-help"
compare quillmere "$work/game-page" "$work/game-help"

page_entries "$pages/quillmere-words.6" >"$work/words-page"
"$words" --help | help_entries "" | grep -v '^option' >"$work/words-help"
for command in $(awk '$1 == "command" {print $2}' "$work/words-help"); do
  "$words" "$command" --help | help_entries "$command" | grep '^option' >>"$work/words-help"
done
compare quillmere-words "$work/words-page" "$work/words-help"

# The examples, run in a fresh data directory with a small word file.
sed -n '/^\.SH EXAMPLES/,/^\.SH /p' "$pages/quillmere-words.6" | sed -n '/^\.nf/,/^\.fi/p' | sed -e '/^\.nf/d' -e '/^\.fi/d' \
  -e 's/\\-/-/g' -e 's/\\e/\\/g' >"$work/examples.sh"
[ -s "$work/examples.sh" ] || fail "quillmere-words(6) shows no example"
mkdir -p "$work/examples"
printf 'мост,bridge\nокно́,window\n' >"$work/examples/words.csv"
if ! (cd "$work/examples" && HOME="$work/home" XDG_DATA_HOME="$work/data" PATH="$(dirname "$words"):$PATH" \
  bash -euo pipefail "$work/examples.sh") >"$work/examples.log" 2>&1; then
  fail "the examples of quillmere-words(6) fail: $(cat "$work/examples.log")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "both manual pages document every command, option and exit status of --help, and the examples run"
