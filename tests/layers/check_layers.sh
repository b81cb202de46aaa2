#!/bin/sh
# Fails on an include that points up a layer: each folder of src/ may include only its own
# headers and those of the layers below it. Fails too where a layer below the shell ends the
# program or reads the system facts. Usage: check_layers.sh SRC_DIR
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
    editor) echo "editor shell screens game graphics sound persist platform base" ;;
    app) echo "app editor shell screens game graphics sound persist platform base" ;;
    tools) echo "tools editor shell screens game graphics sound persist platform base" ;;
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
  # Only the shell (and the programs around it) ends the program and reads the system facts:
  # screens ask, and the facts reach the best-players file through the shell.
  case $layer in
    shell | editor | app | tools | platform) ;;
    *)
      find "$dir" \( -name '*.cpp' -o -name '*.h' \) -exec grep -Hn 'Terminate()' {} + |
        while IFS= read -r line; do
          echo "${line#"$src"/}: $layer may not end the program (the shell does)"
        done
      find "$dir" \( -name '*.cpp' -o -name '*.h' \) -exec grep -Hn 'GetSystemFacts(' {} + |
        while IFS= read -r line; do
          echo "${line#"$src"/}: $layer may not read the system facts (the shell hands them down)"
        done
      ;;
  esac
done > "${TMPDIR:-/tmp}/kv-layers.$$"
if [ -s "${TMPDIR:-/tmp}/kv-layers.$$" ]; then
  cat "${TMPDIR:-/tmp}/kv-layers.$$"
  status=1
fi
rm -f "${TMPDIR:-/tmp}/kv-layers.$$"
exit $status
