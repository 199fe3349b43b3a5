#!/usr/bin/env bash
# Packs the build into a Debian package and checks its name, its control fields and its files,
# and that lintian finds no error and no warning in it. Installing it must pull runtime packages
# only, and what the libraries cannot tell must be there: the font the windows use, and the sound
# theme as a recommendation.
#   deb_package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/check_support.sh"

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb="$work/quillmere_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no $(basename "$deb"), but: $(ls "$work")"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quillmere ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no Maintainer or Description"

# One package name a line, without versions or alternatives.
names() { tr ',|' '\n\n' | sed 's/(.*)//; s/ //g' | grep .; }
depends=$(field Depends | names)
for needed in libqt6widgets6 libqt6gui6 libcanberra0 libespeak-ng1 espeak-ng-data libsqlite3-0 fonts-liberation2; do
  grep -qxF "$needed" <<<"$depends" || fail "Depends lacks $needed: $(field Depends)"
done
field Recommends | names | grep -qxF sound-theme-freedesktop || fail "Recommends lacks sound-theme-freedesktop"
build_tools='-dev$|^(gcc|g\+\+|clang|cmake|make|ninja-build|pkg-config|dpkg-dev)$|gtest|gmock|xvfb|imagemagick|xdotool|desktop-file-utils|appstream|man-db|lintian'
for relation in Depends Pre-Depends Recommends; do
  tools=$(field "$relation" | names | grep -E -e "$build_tools" || true)
  [ -z "$tools" ] || fail "$relation pulls build or test tools: $tools"
done

diff -u "$here/installed_files.txt" <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./||' | LC_ALL=C sort) ||
  fail "the package's files differ from installed_files.txt (- expected, + packed)"

# Debian's own checks: policy for a game, the changelog, the manual pages, the menu entry.
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>"$work/lintian.err" ||
  fail "lintian: $(cat "$work/lintian" "$work/lintian.err")"

# The package's description and the metainfo's tell a player the same things.
dpkg-deb -x "$deb" "$work/unpacked"
description=$(field Description | tr -s ' \n' '  ')
about=$(tr -s ' \n' '  ' <"$work"/unpacked/usr/share/metainfo/*.metainfo.xml)
for phrase in "eight new pairs" "which syllable is stressed" "from new words you add" "drop"; do
  grep -qF "$phrase" <<<"$description" || fail "the package's description does not say \"$phrase\""
  grep -qF "$phrase" <<<"$about" || fail "the metainfo does not say \"$phrase\""
done

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb") depends on: $(field Depends)"
