#!/usr/bin/env bash
# Command lines that once played on, failed late, wrote where they should not or said nothing:
# each now ends at once with status 2 and a clear word, and touches no file. --help and
# --version answer on stdout with status 0.
set -euo pipefail
build="${KV_BUILD_DIR:-build}"
run="$build/bin/korvane2-run"
game_binary="$build/game/korvane2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game/DATA" "$work/folder"
printf '0 press Space\n' >"$work/script.txt"
failures=0

# expect STATUS WORDS-IN-STDERR-OR-STDOUT COMMAND...
expect() {
  local status="$1" words="$2"
  shift 2
  local got=0
  timeout 20 "$@" >"$work/out" 2>"$work/err" </dev/null || got=$?
  if [ "$got" != "$status" ] || ! grep -qiF -- "$words" "$work/out" "$work/err"; then
    echo "FAIL: $* -> status $got (expected $status, saying '$words')" >&2
    cat "$work/out" "$work/err" >&2
    failures=$((failures + 1))
  else
    echo "ok: $* -> $status"
  fi
}

expect 2 "is not a folder" "$run" --data "$work/missing" "$work/script.txt"
expect 2 "not a regular file" "$run" --data "$work/game" "$work/folder"
expect 2 "not a regular file" "$run" --data "$work/game" /dev/zero
printf '0 press Space\n1 shotnext 50 %s\n' "$work/never.png" >"$work/shots.txt"
expect 2 "line 2: the run ended" "$run" --data "$work/game" "$work/shots.txt"
[ ! -e "$work/never.png" ] || { echo "FAIL: a picture never shown was written" >&2; failures=$((failures + 1)); }
# A bad command line leaves the table as it was: --low-table waits for the whole line.
mkdir -p "$work/fresh/DATA"
expect 2 "usage" "$run" --data "$work/fresh" --low-table --frames
expect 2 "--seed" "$run" --data "$work/fresh" --low-table --seed x "$work/script.txt"
expect 2 "not a regular file" "$run" --data "$work/fresh" --low-table "$work/folder"
[ ! -e "$work/fresh/DATA/one.cfg" ] || { echo "FAIL: the table was written before the line was checked" >&2; failures=$((failures + 1)); }
expect 0 "usage: korvane2-run" "$run" --help
expect 0 "korvane2-run " "$run" --version
grep -q "^korvane2-run [0-9]" "$work/out" || { echo "FAIL: --version prints no version" >&2; failures=$((failures + 1)); }

# The game refuses a recording it cannot write as a plain file before any window opens.
mkfifo "$work/pipe"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
expect 2 "needs a file name" "$game_binary" --record ""
expect 2 "is a folder" "$game_binary" --record "$work/folder"
expect 2 "is not a plain file" "$game_binary" --record "$work/pipe"
expect 2 "is not a plain file" "$game_binary" --record /dev/full
ln -s "$work/script.txt" "$work/link"
expect 2 "is a link" "$game_binary" --record "$work/link"
[ -p "$work/pipe" ] && [ -c /dev/full ] && [ -L "$work/link" ] ||
  { echo "FAIL: a refused name was replaced" >&2; failures=$((failures + 1)); }
[ -z "$(ls "$work" | grep partial || true)" ] ||
  { echo "FAIL: a refused recording left a partial file" >&2; failures=$((failures + 1)); }

# The level editor refuses, before any window, a file that is no pack (leaving it as it was), a
# folder, a dangling link (never written through) and company it cannot keep.
expect 2 "line 1, column 1" "$game_binary" --edit "$work/script.txt"
expect 2 "--edit" "$game_binary" --edit "$work/folder"
ln -s "$work/nowhere.kvl" "$work/dangling.kvl"
expect 2 "--edit" "$game_binary" --edit "$work/dangling.kvl"
expect 2 "goes alone" "$game_binary" --edit "$work/new.kvl" --record "$work/rec.txt"
[ "$(cat "$work/script.txt")" = "0 press Space" ] && [ ! -e "$work/nowhere.kvl" ] &&
  [ ! -e "$work/new.kvl" ] && [ ! -e "$work/rec.txt" ] ||
  { echo "FAIL: a refused edit wrote a file" >&2; failures=$((failures + 1)); }

if ((failures)); then
  echo "$failures command line(s) misbehaved" >&2
  exit 1
fi
