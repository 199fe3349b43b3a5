# Sourced by the end-to-end scripts: runs the script under its own Xvfb server, in a fresh
# empty directory that is removed at the end, and waits for the game's main window.

if [ -z "${IN_XVFB:-}" ]; then
  IN_XVFB=1 exec "$(dirname "${BASH_SOURCE[0]}")/with_x_server.sh" "$0" "$@"
fi
unset QT_QPA_PLATFORM
work=$(mktemp -d)
cd "$work"
# The player's settings, such as whether speech is on, are the test's own.
export XDG_CONFIG_HOME="$work/config"

# How many main windows of the game are shown.
main_windows() { xwininfo -root -tree | grep -c '"Quillmere  --  ' || true; }
# The window id of the first main window of the game.
main_window_id() { xwininfo -root -tree | awk '/"Quillmere  --  / {print $1; exit}'; }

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
