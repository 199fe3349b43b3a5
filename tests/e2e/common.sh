# Sourced by the end-to-end scripts: runs the script under its own Xvfb server (and, when
# $session_bus is set, a session bus of its own), in a fresh empty directory that is removed at the
# end, and waits for the game's main window.

if [ -z "${IN_XVFB:-}" ]; then
  IN_XVFB=1 exec "$(dirname "${BASH_SOURCE[0]}")/with_x_server.sh" ${session_bus:+dbus-run-session --} "$0" "$@"
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/silent_settings.sh"
cd "$work"
# A script that starts no session bus of its own gives the game none: without one, D-Bus would
# start one for the game's first screen-reader check by forking, which can hang the threads of a
# sanitized build.
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"

# How many main windows of the game are shown.
main_windows() { xwininfo -root -tree | grep -c '"Quillmere  --  ' || true; }
# The window id of the first main window of the game.
# (awk reads to the end: xwininfo cut off would fail the pipeline.)
main_window_id() { xwininfo -root -tree | awk '/"Quillmere  --  / && !found {print $1; found = 1}'; }

# Waits up to 30 seconds for a main window while the program with the given process id runs.
wait_for_main_window() {
  for _ in $(seq 1 300); do
    [ "$(main_windows)" -ge 1 ] && return 0
    kill -0 "$1" 2>/dev/null || { echo "the program ended before showing its window"; exit 1; }
    sleep 0.1
  done
  echo "no main window within 30 seconds"
  exit 1
}

# Starts a window manager, so that windows are raised, activated and minimised as on a desktop,
# and waits until it manages the screen. Its cache and settings go to a directory of its own,
# $window_manager_home, for the caller to remove.
start_window_manager() {
  window_manager_home=$(mktemp -d)
  HOME=$window_manager_home XDG_CACHE_HOME=$window_manager_home XDG_CONFIG_HOME=$window_manager_home \
    openbox >/dev/null 2>&1 &
  window_manager=$!
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "the window manager did not start"
  exit 1
}
# Waits up to ten seconds for the condition to hold.
wait_until() {
  for _ in $(seq 1 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
# The active window's id, in decimal; empty when none is active.
active_window() { xdotool getactivewindow 2>/dev/null || true; }
# The shown window whose title matches the pattern; empty when none is shown.
shown_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
# Whether a window whose title matches the pattern is shown, or none is.
shown() { [ -n "$(shown_window "$1")" ]; }
gone() { ! shown "$1"; }
# Whether the window whose title matches the pattern has the keyboard. A window is on the screen a
# moment before the game has seen it mapped and given it the input focus; a key sent in between
# goes to the window that had the focus.
has_keyboard() {
  local window
  window=$(shown_window "$1")
  [ -n "$window" ] && [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$window" ]
}
