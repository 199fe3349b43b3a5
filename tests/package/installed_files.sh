#!/usr/bin/env bash
# Installs the build into a temporary root and checks what a desktop and Debian expect of it:
# exactly the listed files, a valid menu entry and metainfo that name each other and the icon,
# manual pages that render without warnings, compressed as Debian compresses them, a changelog of
# this release, the licence files that the Help text points to, and a "quillmere" command that
# answers --help and --version without making a file.
#   installed_files.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/check_support.sh"
root="$work/root"

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
diff -u "$here/installed_files.txt" <(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort) ||
  fail "the installed files differ from installed_files.txt (- expected, + installed)"

applications=("$root"/usr/share/applications/*.desktop)
entry=${applications[0]}
id=$(basename "$entry" .desktop)
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"

# Even a hint counts: an entry in two main categories is listed twice in a menu.
validation=$(desktop-file-validate "$entry" 2>&1) || true
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
appstreamcli validate --no-net "$metainfo" >"$work/appstream" 2>&1 || { cat "$work/appstream"; fail "appstreamcli validate"; }

grep -qxF "Icon=$id" "$entry" || fail "$entry does not name the icon $id"
for icon in "$root"/usr/share/icons/hicolor/*/apps/*; do
  [ "$(basename "${icon%.*}")" = "$id" ] || fail "the icon $icon is not named $id"
done
grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the metainfo does not launch $id.desktop"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

for page in "$root"/usr/share/man/man*/*; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
  zcat -f "$page" | head -n 1 | grep -qF "\"Quillmere $version\"" || fail "$page is not of Quillmere $version"
done

# gzip -9n: the most compression, and no file name or time in the header, so that a rebuild packs
# the same bytes. The header's flags (byte 4), time (5 to 8) and compression (9) tell.
for packed in $(cd "$root" && find . -name '*.gz' -printf '%P\n'); do
  read -r -a header < <(od -An -tu1 -N10 "$root/$packed")
  [ "${header[0]} ${header[1]}" = "31 139" ] || { fail "$packed is not gzip"; continue; }
  (( (header[3] & 8) == 0 )) || fail "$packed keeps its file name: not gzip -n"
  [ "${header[*]:4:4}" = "0 0 0 0" ] || fail "$packed keeps a time: not gzip -n"
  [ "${header[8]}" -eq 2 ] || fail "$packed is not packed with gzip -9"
done

changelog="$root/usr/share/doc/quillmere/changelog.gz"
if [ -f "$changelog" ]; then
  zcat "$changelog" >"$work/changelog"
  [ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] || fail "the changelog's entry is not $version"
  released=$(sed -n "s/.*<release version=\"$version\" date=\"\([0-9-]*\)\".*/\1/p" "$metainfo")
  [ "$(dpkg-parsechangelog -l "$work/changelog" -S Timestamp)" = "$(date -u -d "${released:-none}" +%s 2>/dev/null)" ] ||
    fail "the changelog's date is not the metainfo's release date ${released:-(none)}"
fi

# The Help text names the installed licence files, and every file it or the copyright names is
# installed.
help_text="$here/../../assets/HelpText.txt"
doc=/usr/share/doc/quillmere
for licence in "$root$doc"/copyright "$root$doc"/LICENSE*; do
  [ -f "$licence" ] || continue
  grep -qF "$doc/$(basename "$licence")" "$help_text" || fail "the Help text does not name $doc/$(basename "$licence")"
done
for named in $(grep -ohE "$doc/[A-Za-z0-9._-]*[A-Za-z0-9]" "$help_text" "$root$doc/copyright" | sort -u); do
  [ -f "$root$named" ] || fail "$named is named, but not installed"
done

# Answers only: no file in the directory it is started from nor in the home directory.
export HOME="$work/home"
mkdir -p "$HOME" "$work/cwd"
cd "$work/cwd"
quillmere="$root/usr/games/quillmere"
"$quillmere" --help >"$work/help" || fail "--help ends with status $?"
grep -q '^Usage: quillmere' "$work/help" || fail "--help prints no usage"
[ "$("$quillmere" --version)" = "quillmere $version" ] || fail "--version does not print \"quillmere $version\""
status=0
"$quillmere" --play >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown argument ends with status $status, not 2"
[ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] || fail "an unknown argument does not get a one-line error: $(cat "$work/out" "$work/err")"
made=$(find "$HOME" "$work/cwd" -mindepth 1)
[ -z "$made" ] || fail "answering the command line made files: $made"

[ "$failures" -eq 0 ] || exit 1
echo "installed files, menu entry, metainfo, manual pages and command line are right"
