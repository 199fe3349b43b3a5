#!/usr/bin/env bash
# Starts the real program under Xvfb with an accessibility bus over a scripted fortnight of games,
# opens the Progress window with the G key and reads it over AT-SPI: each chart says in a sentence
# what it shows, and each trouble word is a push button named by the word, its meaning and its
# rate. Any call that fails fails the test.
set -euo pipefail
shopt -s inherit_errexit
program=$1
scripted_week=$2
if [ -z "${IN_XVFB:-}" ]; then
  IN_XVFB=1 exec "$(dirname "$0")/with_x_server.sh" dbus-run-session -- "$0" "$@"
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'kill "${pid:-}" "${bus:-}" 2>/dev/null || true; wait "${pid:-}" "${bus:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/silent_settings.sh"

# dbus-send rather than gdbus: the tree walk makes about 150 calls, and dbus-send starts in half
# the time. Its literal replies are parsed in the shell, without a further process per call.
send() { # bus destination path method [arguments...]
  local bus=$1 dest=$2 path=$3 method=$4
  shift 4
  dbus-send "$bus" --print-reply=literal --dest="$dest" "$path" "$method" "$@"
}
trimmed() { local text=$1; printf '%s' "${text#"${text%%[! ]*}"}"; }

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
address=""
for _ in $(seq 1 100); do
  address=$(send --session org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null) && break
  sleep 0.1
done
address=$(trimmed "$address")
[ -n "$address" ] || { echo "no accessibility bus"; exit 1; }

# A call whose reply is needed: a failed one ends the test.
call() { send --bus="$address" "$@" || { echo "AT-SPI call failed: $*" >&2; exit 1; }; }
# The object paths in a GetChildren reply, one a line.
children() {
  local reply word
  reply=$(call "$app" "$1" org.a11y.atspi.Accessible.GetChildren)
  for word in $reply; do
    [[ $word == /org/a11y/atspi/accessible/* ]] && echo "$word"
  done
  true
}
name() {
  local reply
  reply=$(call "$app" "$1" org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:Name)
  reply=$(trimmed "$reply")
  trimmed "${reply#variant}"
}
role() {
  local reply
  reply=$(call "$app" "$1" org.a11y.atspi.Accessible.GetRoleName)
  trimmed "$reply"
}
# Every node under the path, one "role|name|path" line each.
tree() {
  local path=$1 kids child line
  line="$(role "$path")|$(name "$path")|$path"
  kids=$(children "$path")
  echo "$line"
  for child in $kids; do tree "$child"; done
}

cd "$work"
"$scripted_week" "Quillmere history.sqlite"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
# Until the program has joined the bus, a failed call only means "not yet".
app=""
for _ in $(seq 1 300); do
  app=""
  for word in $(send --bus="$address" org.a11y.atspi.Registry /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren 2>/dev/null || true); do
    [[ $word == :* ]] && { app=$word; break; }
  done
  [ -n "$app" ] && [ -n "$(send --bus="$address" "$app" /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren 2>/dev/null | grep -o '/org/a11y/atspi/accessible/[0-9]*' || true)" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before showing its window"; exit 1; }
  sleep 0.1
done
[ -n "$app" ] || { echo "the program never joined the accessibility bus"; exit 1; }

description() {
  local reply
  reply=$(call "$app" "$1" org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:Description)
  reply=$(trimmed "$reply")
  trimmed "${reply#variant}"
}

# No window manager runs: the game gets the keyboard by being given the input focus.
for _ in $(seq 1 100); do
  main=$(xdotool search --onlyvisible --name '^Quillmere  --  ' 2>/dev/null | head -n 1) || true
  [ -n "$main" ] && break
  sleep 0.1
done
xdotool windowfocus --sync "$main"
xdotool key g
for _ in $(seq 1 100); do
  xdotool search --onlyvisible --name '^Quillmere - Progress$' >/dev/null 2>&1 && break
  sleep 0.1
done

nodes=$(tree /org/a11y/atspi/accessible/root)
chart=$(grep '|Timed scores chart|' <<<"$nodes" | cut -d'|' -f3)
[ -n "$chart" ] || { echo "no timed scores chart in:"; echo "$nodes"; exit 1; }
said=$(description "$chart")
[[ $said == "Best timed score this week "*", up from "*" last week; mean "* ]] ||
  { echo "the scores chart says \"$said\""; exit 1; }
words=$(grep '|Words chart|' <<<"$nodes" | cut -d'|' -f3)
said=$(description "$words")
[[ $said == "Words met "*", learnt "*", retired "* ]] || { echo "the words chart says \"$said\""; exit 1; }
# The word the scripted games miss most comes first.
grep -q "^push button|я́блоко - apple: missed [0-9]* of its last 10 showings ([0-9]*%)|" <<<"$nodes" ||
  { echo "no trouble word button for я́блоко in:"; echo "$nodes"; exit 1; }
kill -0 "$pid" 2>/dev/null || { echo "the game ended"; exit 1; }
echo "the Progress window reads as sentences and named trouble words"
