#!/bin/sh
# Fails on an include that points up a layer: each folder of src/ may include only its own
# headers and those of the layers below it. Usage: check_layers.sh SRC_DIR
set -eu
src=${1:?usage: check_layers.sh SRC_DIR}

# The folders each layer may include from, its own first.
allowed() {
  case $1 in
    base) echo "base" ;;
    platform) echo "platform base" ;;
    graphics) echo "graphics platform base" ;;
    sound) echo "sound platform base" ;;
    persist) echo "persist platform base" ;;
    game) echo "game graphics sound persist platform base" ;;
    screens) echo "screens game graphics sound persist platform base" ;;
    shell) echo "shell screens game graphics sound persist platform base" ;;
    app) echo "app shell screens game graphics sound persist platform base" ;;
    tools) echo "tools shell screens game graphics sound persist platform base" ;;
    *) echo "" ;;
  esac
}

status=0
for dir in "$src"/*/; do
  layer=$(basename "$dir")
  ok=$(allowed "$layer")
  if [ -z "$ok" ]; then
    echo "src/$layer: a folder no layer rule names"
    status=1
    continue
  fi
  # Every project include: #include "folder/...".
  for file in $(find "$dir" -name '*.cpp' -o -name '*.h'); do
    grep -Hn '^#include "[^"]*/' "$file" | while IFS= read -r line; do
      target=$(echo "$line" | sed 's/.*#include "\([^/"]*\)\/.*/\1/')
      case " $ok " in
        *" $target "*) ;;
        *) echo "${line#"$src"/}: $layer may not include $target" ;;
      esac
    done
  done
done > "${TMPDIR:-/tmp}/kv-layers.$$"
if [ -s "${TMPDIR:-/tmp}/kv-layers.$$" ]; then
  cat "${TMPDIR:-/tmp}/kv-layers.$$"
  status=1
fi
rm -f "${TMPDIR:-/tmp}/kv-layers.$$"
exit $status
