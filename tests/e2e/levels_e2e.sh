#!/usr/bin/env bash
# A level pack played in the real window: korvane2 --levels starts "Korvane2 Extra", whose first
# level is the one in play, its results go to a file of their own beside one.cfg (which stays as
# it was), and a file that is no pack stops the game before the window with its line and column.
source "$(dirname "$0")/xvfb_session.sh"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"

cp -r "$build/game" "$work/game"
before="$(sha256sum "$work/game/DATA/one.cfg" 2>/dev/null || echo none)"
cd "$work/game"
SDL_AUDIODRIVER=dummy ./korvane2 --scale 1 --levels "$source_dir/levels/extra.kvl" \
  --record "$work/session.txt" >"$work/game.log" 2>&1 &
await_window
play_first_level
window_picture "$work/first-level.png"
click_close
await_end
wait "$game" || { echo "the game failed"; cat "$work/game.log"; exit 1; }

ended="$(sed -n 's/^# final state: //p' "$work/session.txt")"
jq -e '.LevelGrid.LevelName == "First Light" and .LevelGrid.LevelCount == 11 and
  (.GameState == 0 or .GameState == 1)' <<<"$ended" >/dev/null ||
  { echo "the game did not play the pack's first level"; jq -c '.LevelGrid | del(.FloorLayer,
    .ItemLayer)' <<<"$ended"; exit 1; }
ls "$work/game/DATA"/levels-*.cfg >/dev/null 2>&1 ||
  { echo "no best-players file of the pack beside one.cfg"; ls "$work/game/DATA"; exit 1; }
[ "$(sha256sum "$work/game/DATA/one.cfg" 2>/dev/null || echo none)" = "$before" ] ||
  { echo "the built-in levels' one.cfg was rewritten"; exit 1; }

# The recording replays with the same pack.
"$build/bin/korvane2-run" --data "$work/game" --levels "$source_dir/levels/extra.kvl" \
  --state "$work/replay.json" "$work/session.txt" >/dev/null
jq -e '.LevelGrid.LevelName == "First Light"' "$work/replay.json" >/dev/null ||
  { echo "the replay did not play the pack"; exit 1; }

# A broken pack: no window, the fault's place on the error stream, status 2.
printf 'korvane2-levels 1\ntitle Broken\nauthor Tests\nlevel Up-hill\n' >"$work/broken.kvl"
status=0
./korvane2 --levels "$work/broken.kvl" >"$work/broken.log" 2>&1 || status=$?
[ "$status" = 2 ] && grep -q "broken.kvl: line 4, column 9: the game's fonts cannot draw '-'" \
  "$work/broken.log" || { echo "a broken pack was not refused with its place ($status)";
  cat "$work/broken.log"; exit 1; }
echo "levels_e2e: the pack played, its file kept apart, a broken pack refused"
