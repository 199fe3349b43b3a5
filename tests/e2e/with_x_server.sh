#!/usr/bin/env bash
# Runs a command under a virtual X server of its own and ends the server before it returns.
# The server picks a free display itself (-displayfd), and the server is waited for at the end,
# so a test that starts right after this one cannot be given a display whose server is still
# shutting down and about to remove its socket. xvfb-run -a does neither. -noreset keeps the
# server as it is when its last client goes: a helper that connects and leaves just before the
# game starts (the accessibility bus's launcher does) would otherwise set off a server reset while
# the game connects.
# XVFB_SCREEN sets the screen's size and depth, 1024x768x24 unless told.
#   with_x_server.sh COMMAND [ARGUMENT...]
set -euo pipefail
displays=$(mktemp)
Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$displays" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$displays"' EXIT
# The server writes its display number once it accepts connections.
for _ in $(seq 1 200); do
  [ -s "$displays" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb did not start"; exit 1; }
  sleep 0.05
done
[ -s "$displays" ] || { echo "Xvfb did not start within 10 seconds"; exit 1; }
status=0
DISPLAY=:$(head -n 1 "$displays") "$@" || status=$?
exit "$status"
