#!/usr/bin/env bash
# Play never begins unseen, in a real window under Xvfb: Start is chosen and the window is
# minimised at once, during the dissolve; when the window comes back seconds later, the level
# waits behind the pause box instead of having run its clock down.
source "$(dirname "$0")/xvfb_session.sh"

cp -r "$build/game" "$work/game"

# The pause box's outline as the headless runner draws it (the same in every pause).
run_headless reference.txt --start-level 1 <<'SCRIPT'
0 focuslost
3 shot paused.png
SCRIPT
outline() { convert "$1" -crop 440x2+100+160 +repage "$2"; }
outline "$work/paused.png" "$work/outline-reference.png"

start_game "$work/game"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --window "$window" space  # the start page
sleep 1
xdotool key --window "$window" space  # the menu, on Start
sleep 1.5
xdotool key --window "$window" Return
xdotool windowminimize "$window"
sleep 5  # the level intro ends unseen; a running clock would show on the panel
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowmap --sync "$window"
window_outline() { window_picture "$work/window.png" && outline "$work/window.png" "$1"; }
await_picture window_outline "$work/outline-window.png" "$work/outline-reference.png" ||
  { echo "no pause box after the unseen level start"; exit 1; }

kill -TERM "$game"
wait "$game"
echo "unseen play test passed"
