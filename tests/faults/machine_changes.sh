#!/usr/bin/env bash
# The best players outlive what changes while the machine stays the same, played through the
# real runner: a kernel update (another release, under setarch) and a new host name (a UTS
# namespace of its own). Both once replaced the table with the defaults for good. The table is
# still bound to its folder: copied elsewhere it gives the defaults, and the copy is kept aside.
set -euo pipefail
build="${KV_BUILD_DIR:-build}"
run="$build/bin/korvane2-run"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
game="$work/game"
mkdir -p "$game/DATA"

# The table the game starts with in a folder, after it has loaded and saved it again.
first_name() {
  local folder="$1"
  shift
  printf '0 state %s\n' "$work/state.json" | "$@" "$run" --data "$folder" -
  jq -r '.BestPlayers[0].Name' "$work/state.json"
}
expect() {
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected '$3', got '$2'" >&2
    exit 1
  fi
  echo "ok: $1"
}

"$run" --data "$game" --low-table - </dev/null
expect "the table laid down" "$(first_name "$game" env)" "low 1"
expect "a kernel of another release" "$(first_name "$game" setarch --uname-2.6)" "low 1"
if unshare --uts true 2>/dev/null; then
  renamed="$(printf '0 state %s\n' "$work/state.json" |
    unshare --uts sh -c 'hostname kv-renamed-host && exec "$0" --data "$1" -' "$run" "$game" &&
    jq -r '.BestPlayers[0].Name' "$work/state.json")"
  expect "another host name" "$renamed" "low 1"
else
  echo "skipped: another host name (this machine allows no UTS namespace)"
fi
[ ! -e "$game/DATA/one.cfg.foreign" ] || { echo "FAIL: the player's own file was moved aside" >&2; exit 1; }

cp -r "$game" "$work/copy"
expect "the table copied to another folder" "$(first_name "$work/copy" env)" "Mira Holt"
cmp -s "$game/DATA/one.cfg" "$work/copy/DATA/one.cfg.foreign" ||
  { echo "FAIL: the copied table was not kept aside" >&2; exit 1; }
echo "ok: the copied table kept aside as one.cfg.foreign"
