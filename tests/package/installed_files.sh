#!/usr/bin/env bash
# Installs the build into a temporary root and checks what a desktop expects of it: exactly the
# listed files, a valid menu entry and metainfo that name each other and the icon, manual pages
# that render without warnings, and a "quillmere" command that answers --help and --version
# without making a file.
#   installed_files.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/check_support.sh"
root="$work/root"

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
diff -u "$here/installed_files.txt" <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
  fail "the installed files differ from installed_files.txt (- expected, + installed)"

applications=("$root"/usr/share/applications/*.desktop)
entry=${applications[0]}
id=$(basename "$entry" .desktop)
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"

# Hints are advice (an entry in two main categories, Education and Game, is one); errors and
# warnings are faults.
validation=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $validation"
grep -v ': hint: ' <<<"$validation" | grep . && fail "desktop-file-validate warns"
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
  head -n 1 "$page" | grep -qF "\"Quillmere $version\"" || fail "$page is not of Quillmere $version"
done

# Answers only: no file in the directory it is started from nor in the home directory.
export HOME="$work/home"
mkdir -p "$HOME" "$work/cwd"
cd "$work/cwd"
quillmere="$root/usr/bin/quillmere"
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
