#!/usr/bin/env bash
# A player's game recorded in the real window (korvane2 --record) replays headlessly to the very
# state the game ended in, in any folder, without touching that folder's table; a replay with
# the last key held lost or a period late fails on its own; and a game killed in the middle
# leaves a partial script that still replays.
source "$(dirname "$0")/xvfb_session.sh"

# The game plays in one copy; the replays run in other copies, whose tables differ (a recording
# carries the table its game started from).
cp -r "$build/game" "$work/pristine"
cp -r "$work/pristine" "$work/game"
run="$build/bin/korvane2-run"

SDL_AUDIODRIVER=dummy "$work/game/korvane2" --scale 1 --record "$work/session.txt" \
  >"$work/game.log" 2>&1 &
await_window
play_first_level
xdotool keydown Up sleep 0.4 keyup Up sleep 0.3 mousemove $((X + 250)) $((Y + 320))
# Closed while Left is held: the figure is on its way, so the state at the end depends on the
# very period the key went down.
xdotool keydown Left sleep 0.5
[ -e "$work/session.txt.partial" ] && [ ! -e "$work/session.txt" ] ||
  { echo "the recording is not being written to session.txt.partial"; ls -l "$work"; exit 1; }
click_close keyup Left
await_end || { echo "the game did not end"; exit 1; }
wait "$game" || { echo "the game failed"; cat "$work/game.log"; exit 1; }

session="$work/session.txt"
[ -s "$session" ] && [ ! -e "$session.partial" ] ||
  { echo "no finished recording"; ls -l "$work"; cat "$work/game.log" "$work"/session.txt*; exit 1; }
grep -Eq '^seed [0-9]+$' "$session" || { echo "no seed in the recording"; cat "$session"; exit 1; }
grep -Eq '^table (defaults|[0-9a-f]{1440})$' "$session" || { echo "no table in the recording"; cat "$session"; exit 1; }
for event in 'down Up' 'up Up' 'down Left' 'move 250 320' "mousedown $close_x $close_y" \
  "mouseup $close_x $close_y"; do
  grep -Eq "^[0-9]+ $event" "$session" || { echo "no '$event' recorded"; cat "$session"; exit 1; }
done
ended="$(sed -n 's/^# final state: //p' "$session")"
jq -e '.GameState == 0 or .GameState == 1' <<<"$ended" >/dev/null ||
  { echo "the game did not end in a level"; exit 1; }

# The replay's state, without the sounds (the runner's voice keeps its own time), against the
# state the game ended in.
replay() {  # script -> the state JSON at its end, sorted, on stdout; status 1 when it strays
  rm -rf "$work/replay" && cp -r "$work/pristine" "$work/replay"
  "$run" --data "$work/replay" --state "$work/replay.json" "$1" >/dev/null 2>"$work/replay.err" ||
    return $?
  cmp -s "$work/pristine/DATA/one.cfg" "$work/replay/DATA/one.cfg" ||
    { echo "the replay wrote into the folder's table" >&2; return 3; }
  jq -S 'del(.Sounds)' "$work/replay.json"
}
# Another table in the replay's folder than the game started from: the recording's own counts.
"$run" --data "$work/pristine" --low-table - </dev/null
jq -S . <<<"$ended" >"$work/ended.json"
replay "$session" >"$work/replayed.json"
diff -u "$work/ended.json" "$work/replayed.json" ||
  { echo "the replay ended in another state"; cat "$session"; exit 1; }

# The replay sees the last Left lost, or one period late, and fails.
left="$(grep -E '^[0-9]+ down Left$' "$session" | tail -n 1)"
frame="${left%% *}"
grep -vx "$left" "$session" >"$work/lost.txt"
sed "s/^$left\$/$((frame + 1)) down Left/" "$session" >"$work/late.txt"
for mutated in lost late; do
  status=0
  replay "$work/$mutated.txt" >/dev/null || status=$?
  if [ "$status" != 1 ] || ! grep -q "differs from the recording\|another state than the recording" "$work/replay.err"; then
    echo "a replay with the last Left $mutated did not fail as a stray replay (status $status)"
    cat "$work/replay.err"
    exit 1
  fi
done

# Killed in the middle of a game: the partial script is there and replays.
cp -r "$work/pristine" "$work/game2"
SDL_AUDIODRIVER=dummy "$work/game2/korvane2" --scale 1 --record "$work/killed.txt" \
  >"$work/game.log" 2>&1 &
await_window
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key space sleep 0.5 key space sleep 0.5
kill -KILL "$game"
wait "$game" 2>/dev/null || true
[ ! -e "$work/killed.txt" ] && [ -s "$work/killed.txt.partial" ] ||
  { echo "a killed game left no partial recording"; ls -l "$work"; exit 1; }
grep -Eq '^[0-9]+ down Space$' "$work/killed.txt.partial" ||
  { echo "the partial recording lacks the keys"; cat "$work/killed.txt.partial"; exit 1; }
replay "$work/killed.txt.partial" >"$work/killed.json"
[ "$(jq '.GameState' "$work/killed.json")" = 2 ] ||
  { echo "the partial recording did not replay into the menu"; exit 1; }
echo "record test passed"
