#!/usr/bin/env bash
# Each layer includes only itself and the layers below it, and the word library and the history
# include nothing of Qt: every include that runs the other way is named.
#   layers_run_one_way.sh SOURCE_DIR
set -euo pipefail
root=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# folder, then the folders its includes may name; assets/ (data) is open to all.
layers=(
  "platform/system platform/system"
  "platform/components platform/system platform/components"
  "platform/accessibility platform/system platform/components platform/accessibility"
  "wordlib platform/system wordlib"
  "speech platform/system wordlib speech"
  "history platform/system wordlib history"
  "tools/words platform/system wordlib speech history tools/words"
)
for layer in "${layers[@]}"; do
  read -r folder allowed <<<"$layer"
  [ -d "$root/$folder" ] || { fail "no folder $folder"; continue; }
  while IFS= read -r hit; do
    file=${hit%%:*}
    included=$(sed -E 's/^[^:]*:[0-9]+:#include "([^"]+)".*/\1/' <<<"$hit")
    ok=no
    for below in $allowed assets; do
      [[ $included == "$below"/* ]] && ok=yes
    done
    [ "$ok" = yes ] || fail "${file#"$root"/} includes $included"
  done < <(grep -rn '^#include "' "$root/$folder" --include='*.h' --include='*.cpp' || true)
done

for folder in wordlib history; do
  while IFS= read -r hit; do
    fail "${hit#"$root"/}: Qt in a layer that is plain C++"
  done < <(grep -rn '^#include <Q' "$root/$folder" --include='*.h' --include='*.cpp' || true)
done

[ "$failures" -eq 0 ] || exit 1
