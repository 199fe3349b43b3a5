# Sourced by the end-to-end scripts that listen to the Orca screen reader, run (by common.sh) under
# with_x_server.sh and dbus-run-session: in the fresh directory $work that common.sh makes (the
# caller removes it), with a window manager, an accessibility bus and Orca 43 writing its debug
# record, and the calls that read what Orca said from that record. Sets $bus, $orca,
# $window_manager and $log.
session_bus=1
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# Orca keeps its settings under the home folder; they are the test's own.
export HOME=$work XDG_DATA_HOME=$work/.data XDG_CACHE_HOME=$work/.cache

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
