# Sourced by the end-to-end scripts that read the game over AT-SPI, as a screen reader does: in the
# fresh directory $work that common.sh makes (the caller removes it), under a session bus of the
# script's own, starts an accessibility bus and gives the calls to read the accessible tree.
session_bus=1
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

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
property() { # path property
  local reply
  reply=$(call "$app" "$1" org.freedesktop.DBus.Properties.Get string:org.a11y.atspi.Accessible string:"$2")
  reply=$(trimmed "$reply")
  trimmed "${reply#variant}"
}
name() { property "$1" Name; }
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

# Starts the program in the current folder, accessible, and waits until it has joined the bus: sets
# $pid and $app, its bus name.
start_on_accessibility_bus() { # program
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" &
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
}
