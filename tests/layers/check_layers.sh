#!/bin/sh
# What the build's include folders cannot see (they already keep every layer from including the
# headers of a layer above it): only the shell, the programs around it and the platform end the
# program or read the system facts. Screens ask, and the facts reach the best-players file through
# the shell. Fails, naming each place, where another layer does. Usage: check_layers.sh SRC_DIR
set -eu
src=${1:?usage: check_layers.sh SRC_DIR}

# forbid LAYER_DIR PATTERN WHAT: each line of the layer's sources that holds PATTERN.
forbid() {
  layer=$(basename "$1")
  grep -rn --include='*.cpp' --include='*.h' -F -e "$2" -- "$1" | while IFS= read -r line; do
    echo "${line#"$src"/}: $layer may not $3"
  done
}

found=$(
  for dir in "$src"/*/; do
    case $(basename "$dir") in
      shell | editor | app | tools | platform) ;;
      *)
        forbid "$dir" 'Terminate()' "end the program (the shell does)"
        forbid "$dir" 'GetSystemFacts(' "read the system facts (the shell hands them down)"
        ;;
    esac
  done
)
[ -z "$found" ] || { echo "$found"; exit 1; }
