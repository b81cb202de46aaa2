#!/usr/bin/env bash
# The level editor driven through the runner by pointer and key events: a new pack's first level
# is made (a dragged path, an exit, a heart, a cell painted and cleared by the right button, a
# jump pad by the keys, the name, the time and the style), a level added, copied, removed and
# moved, a move undone and redone, and the pack saved. The saved file must be the expected pack,
# and the game's reader must take it. The solver's check of the made level finds its way, and
# the walkthrough watched in the editor reaches the exit.
set -euo pipefail
build="${KV_BUILD_DIR:?}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The runs play in a copy of the built game folder: a pack's table is written beside its DATA.
cp -r "$build/game" "$work/game"

"$build/bin/korvane2-run" --data "$work/game" --edit "$work/made.kvl" \
  "$here/scripts/first_level.txt"
diff -u "$here/expected/first_level.kvl" "$work/made.kvl" ||
  { echo "the saved pack differs from the expected one"; exit 1; }
echo "0 press Space" >"$work/one.txt"
"$build/bin/korvane2-run" --data "$work/game" --levels "$work/made.kvl" --start-level 2 \
  "$work/one.txt"

# V checks the made level with the solver, G watches the walkthrough to the exit.
"$build/bin/korvane2-run" --data "$work/game" --edit "$work/made.kvl" \
  "$here/scripts/check.txt" 2>"$work/check.log"
grep -qx "korvane2-run: solvable in 1 second, 5 moves" "$work/check.log" &&
  grep -qx "korvane2-run: THE WALKTHROUGH REACHED THE EXIT" "$work/check.log" ||
  { echo "the check and its walkthrough did not go as expected"; cat "$work/check.log"; exit 1; }

# A file that is no pack is refused, and left as it was.
printf 'not a pack\n' >"$work/other.txt"
status=0
"$build/bin/korvane2-run" --data "$work/game" --edit "$work/other.txt" \
  "$here/scripts/first_level.txt" 2>"$work/refusal.log" || status=$?
[ "$status" = 2 ] && grep -q "line 1, column 1" "$work/refusal.log" &&
  [ "$(cat "$work/other.txt")" = "not a pack" ] ||
  { echo "a file that is no pack was not refused ($status)"; cat "$work/refusal.log"; exit 1; }
echo "editor_script: the pack made by pointer and keys is the expected one"
