#!/usr/bin/env bash
# Installs the Debian packages Quillmere needs: "scripts/setup.sh" what building and playing
# need, "scripts/setup.sh test" the test tools as well.
# Quick when everything is present: dpkg is asked once, and apt only for what is missing.
set -euo pipefail

packages=(
  g++ cmake make ninja-build pkg-config dpkg-dev file
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-qpa-plugins libgl-dev libxcb-xkb-dev libfontconfig-dev
  libcanberra-dev sound-theme-freedesktop
  libespeak-ng-dev libespeak-ng1 espeak-ng-data
  libsqlite3-dev libsqlite3-0
  fonts-liberation2 fonts-dejavu-core fonts-paratype
)
test_packages=(
  libgtest-dev libgmock-dev
  clang libclang-rt-14-dev
  xvfb xauth x11-utils x11-xkb-utils xdotool imagemagick openbox
  at-spi2-core dbus-daemon dbus-bin orca
  desktop-file-utils appstream man-db lintian
)

case "${1:-}" in
  "") ;;
  test) packages+=("${test_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh [test]" >&2; exit 2 ;;
esac

installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | awk '/ install ok installed$/ {print $1}' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
