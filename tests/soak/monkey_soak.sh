#!/usr/bin/env bash
# A bounded soak: the headless runner's monkey plays KV_SOAK_FRAMES (200 000) frames of random
# input from seed KV_SOAK_SEED against a copy of the built game folder (the game rewrites its
# best-players file there), checking the game's records after every frame. A breach names its
# frame and seed; `korvane2-run --seed S --low-table --monkey FRAME` repeats it.
# The folder starts with a best-players table that every result beats, so that games end in
# name entry too; a soak that never reaches it fails.
set -euo pipefail
build="${KV_BUILD_DIR:?}"
frames="${KV_SOAK_FRAMES:-200000}"
seed="${KV_SOAK_SEED:-20261215}"
folder="$(mktemp -d "${TMPDIR:-/tmp}/kv_soak_XXXXXX")"
trap 'rm -rf "$folder"' EXIT
cp -r "$build/game/DATA" "$folder/DATA"
out="$("$build/bin/korvane2-run" --data "$folder" --seed "$seed" --low-table --monkey "$frames")"
echo "$out"
entries="$(sed -n 's/^name entry reached \([0-9]*\) times$/\1/p' <<<"$out")"
if [ -z "$entries" ] || [ "$entries" -eq 0 ]; then
  echo "monkey_soak: name entry was never reached" >&2
  exit 1
fi
