#!/usr/bin/env bash
# Failures speak, in a real X session under Xvfb: no display, no DATA folder, a zoom too large
# for the screen; and --help, --version and a bad argument.
source "$(dirname "$0")/xvfb_session.sh"

cp -r "$build/game" "$work/game"
game_dir="$work/game"

expect_status() {  # status command...: runs it, its output in $work/out.txt
  local want="$1"
  shift
  local got=0
  "$@" >"$work/out.txt" 2>&1 || got=$?
  [ "$got" = "$want" ] || { echo "'$*' ended with $got, not $want"; cat "$work/out.txt"; exit 1; }
}

# --help and --version on stdout with status 0; a bad argument: the usage, status 2.
expect_status 0 "$game_dir/korvane2" --help
grep -q '^usage: korvane2' "$work/out.txt" && grep -q 'Alt+Enter' "$work/out.txt" &&
  grep -q "$game_dir/DATA" "$work/out.txt" || { echo "--help lacks usage, keys or places"; exit 1; }
expect_status 0 "$game_dir/korvane2" --version
grep -Eq '^korvane2 [0-9]+\.[0-9]+\.[0-9]+$' "$work/out.txt" || { echo "--version: $(cat "$work/out.txt")"; exit 1; }
expect_status 2 "$game_dir/korvane2" --frobnicate
grep -q '^usage: korvane2' "$work/out.txt" || { echo "a bad argument printed no usage"; exit 1; }
expect_status 2 "$game_dir/korvane2" --scale 0

# No display at all: a clear sentence and status 1, not a game running unseen for ever.
expect_status 1 env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$game_dir/korvane2"
grep -q '^korvane2: cannot open a window: ' "$work/out.txt" ||
  { echo "no display gave: $(cat "$work/out.txt")"; exit 1; }

# No DATA folder, neither here nor beside the program: where it looked, on stderr and in a
# message box, and status 1 once the box is closed.
mkdir -p "$work/bare" "$work/elsewhere"
cp "$game_dir/korvane2" "$work/bare/"
cd "$work/elsewhere"
"$work/bare/korvane2" >"$work/out.txt" 2>&1 &
bare=$!
pids+=($bare)
# (xdotool does not match the box's UTF-8 title; xwininfo lists it.)
box=""
for _ in $(seq 100); do
  box="$(xwininfo -root -tree | awk '/"Korvane2"/ {print $1}' | head -n 1 || true)"
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || { echo "no message box appeared"; cat "$work/out.txt"; exit 1; }
sleep 0.5
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
status=0
await_end "$bare" || { echo "the message box did not close on Enter"; exit 1; }
wait "$bare" || status=$?
[ "$status" = 1 ] || { echo "no DATA ended with $status, not 1"; exit 1; }
grep -q "$work/elsewhere/DATA" "$work/out.txt" && grep -q "$work/bare/DATA" "$work/out.txt" ||
  { echo "no DATA said: $(cat "$work/out.txt")"; exit 1; }

# --scale 3 on this 1280 x 1024 screen: clamped to 2, and said so.
cd "$game_dir"
SDL_AUDIODRIVER=dummy ./korvane2 --scale 3 >"$work/game.log" 2>&1 &
await_window
geometry="$(xwininfo -id "$window")"
width="$(awk '/Width:/ {print $2}' <<<"$geometry")"
height="$(awk '/Height:/ {print $2}' <<<"$geometry")"
[ "$width" = 1280 ] && [ "$height" = 800 ] || { echo "--scale 3 gave a ${width}x$height window"; exit 1; }
grep -q 'scale 3 does not fit.*using 2' "$work/game.log" ||
  { echo "the clamp was not said: $(cat "$work/game.log")"; exit 1; }
kill -TERM "$game"
wait "$game"

# One picture missing and one damaged, the title missing and the sound bank damaged: the game runs
# without them and names each with why.
rm "$game_dir/DATA/Heart.cnz" "$game_dir/DATA/Title.bg"
{ printf 'XX'; head -c 40 /dev/urandom; } >"$game_dir/DATA/fm6.cnz"
printf '\377\377\377\377' | dd of="$game_dir/DATA/one.sf" conv=notrunc status=none
SDL_AUDIODRIVER=dummy ./korvane2 --scale 1 >"$work/game.log" 2>&1 &
await_window  # its window shows: the game ran on past loading them
kill -0 "$game" || { echo "the game did not run on without the pictures"; exit 1; }
grep -qx 'korvane2: skipped DATA/Heart.cnz: cannot open: No such file or directory' "$work/game.log" &&
  grep -qx 'korvane2: skipped DATA/fm6.cnz: damaged: not a BMP picture' "$work/game.log" &&
  grep -qx 'korvane2: skipped DATA/Title.bg: cannot open: No such file or directory' "$work/game.log" &&
  grep -qx 'korvane2: skipped DATA/one.sf: damaged: sound 0 has a negative length' "$work/game.log" ||
  { echo "the skipped files were not named: $(cat "$work/game.log")"; exit 1; }
kill -TERM "$game"
wait "$game"
echo "failures test passed"
