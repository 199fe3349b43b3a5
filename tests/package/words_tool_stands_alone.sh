#!/usr/bin/env bash
# The word tool is a command-line program over the word files: it must not carry the game's window
# nor load the window system's libraries. Each fault is named.
#   words_tool_stands_alone.sh WORDS_TOOL
set -euo pipefail
tool=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/check_support.sh"

libraries=$(ldd "$tool")
for library in libQt6Widgets libQt6Gui; do
  if grep -q "$library" <<<"$libraries"; then
    fail "$tool loads $library: $(grep "$library" <<<"$libraries" | head -n 1)"
  fi
done

nm -C "$tool" >"$work/symbols"
# A tool stripped of its symbols would pass the checks below without showing anything.
if ! grep -q 'WriteWordList' "$work/symbols"; then
  fail "$tool has no symbol table to look into"
fi
for class in TForm1 TForm TApplication; do
  count=$(grep -c " ${class}::" "$work/symbols" || true)
  if ((count > 0)); then
    fail "$tool holds $count symbols of $class, such as $(grep -m 1 " ${class}::" "$work/symbols")"
  fi
done

[ "$failures" -eq 0 ] || exit 1
