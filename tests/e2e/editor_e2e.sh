#!/usr/bin/env bash
# The level editor in the real window: korvane2 --edit on a file that does not exist yet opens
# a new pack; a click on a cell paints it with plain floor, S saves the pack where the game's own
# reader takes it, V has the solver judge it (no exit: no way) and Escape leaves.
source "$(dirname "$0")/xvfb_session.sh"

cp -r "$build/game" "$work/game"
cd "$work/game"
SDL_AUDIODRIVER=dummy ./korvane2 --scale 1 --edit "$work/mine.kvl" >"$work/game.log" 2>&1 &
await_window
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
window_picture "$work/opened.png"
# Cell (4,6): its face's middle is at (32 * 10 - 32, 16 * 2 + 218) = (288, 250).
xdotool mousemove $((X + 288)) $((Y + 250))
sleep 0.3
xdotool click 1
sleep 0.3
xdotool key s
for _ in $(seq 50); do [ -f "$work/mine.kvl" ] && break; sleep 0.1; done
# V asks the solver on its thread; the verdict comes back to the window, which tells it.
xdotool key v
verdict="korvane2: not solvable. every way falls or runs out of time"
for _ in $(seq 300); do grep -qx "$verdict" "$work/game.log" && break; sleep 0.1; done
grep -qx "$verdict" "$work/game.log" ||
  { echo "no verdict on the level without an exit"; cat "$work/game.log"; exit 1; }
xdotool key Escape
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game" || { echo "the editor failed"; cat "$work/game.log"; exit 1; }

[ -f "$work/mine.kvl" ] || { echo "S saved no pack"; cat "$work/game.log"; exit 1; }
# Row 6 of the one level: its fourth cell is plain floor, the rest holes.
row6="$(grep '^|' "$work/mine.kvl" | sed -n 6p)"
[ "$row6" = "|.. .. .. #. .. .. .. .. .. ..|" ] ||
  { echo "the painted cell is not in the pack: $row6"; cat "$work/mine.kvl"; exit 1; }
# The game's own reader takes the pack: the runner plays it.
echo "0 press Space" >"$work/one.txt"
"$build/bin/korvane2-run" --data "$work/game" --levels "$work/mine.kvl" "$work/one.txt" ||
  { echo "the saved pack is refused by the game"; exit 1; }
echo "editor_e2e: a cell painted in the window and saved as a pack the game reads"
