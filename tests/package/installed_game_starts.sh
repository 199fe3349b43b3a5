#!/usr/bin/env bash
# Installs the build into a temporary root and starts the menu entry's command, found on a PATH
# that leads to the installed games, under Xvfb with an empty home, from another directory: its
# window must appear with the program's icon, and the three data files must be made in the
# player's data directory, not where it was started.
# The installed word tool tells what the game hands the speech engine for a word.
#   installed_game_starts.sh BUILD_DIR
set -euo pipefail
build=$1
source "$(dirname "$0")/../e2e/common.sh"
unset XDG_DATA_HOME
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
export HOME="$work/home"
mkdir -p "$HOME" "$work/elsewhere"
cd "$work/elsewhere"
fail() { echo "$*"; exit 1; }
entry=$(echo "$work"/root/usr/share/applications/*.desktop)
command=$(sed -n 's/^Exec=//p' "$entry")
export PATH="$work/root/usr/games:$PATH"
[[ "$(command -v "${command%% *}")" == "$work/root/"* ]] || fail "the menu entry's command \"$command\" is not installed"
$command &
pid=$!

wait_for_main_window "$pid"
window=$(main_window_id)
icon_sizes=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' || true)
grep -qF "Icon (16 x 16)" <<<"$icon_sizes" || fail "the main window's icon has no 16-pixel picture: ${icon_sizes:-no icon}"
# Task bars on X find the menu entry, and with it the icon, by the window's class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
grep -qxF "StartupWMClass=$class" "$entry" || fail "the window's class \"$class\" is not the StartupWMClass of $entry"
for file in "Quillmere w50.txt" "Quillmere log.txt" "Quillmere new.txt"; do
  [ -e "$HOME/.local/share/quillmere/$file" ] || fail "start-up did not make $file in \$HOME/.local/share/quillmere"
done
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the game wrote into the directory it was started from: $(ls -A "$work/elsewhere")"
# со́рок: the engine alone stresses its last syllable; the game hands it the first.
said=$("$work/root/usr/games/quillmere-words" say --phonemes со́рок) || fail "quillmere-words say --phonemes failed"
[[ "$said" == $'со́рок\t'* ]] || fail "quillmere-words say --phonemes printed: $said"
phonemes=${said#*$'\t'}
[[ "$phonemes" == *"'"* && "${phonemes%%\'*}" != *[aeiouyAEIOUV8]* ]] ||
  fail "the phonemes of со́рок are not stressed on its first vowel: $phonemes"
echo "installed game started, window $window with its icon; installed word tool says со́рок as $phonemes"
