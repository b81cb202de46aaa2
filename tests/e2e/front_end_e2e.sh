#!/usr/bin/env bash
# The front end in a real window under Xvfb, driven with xdotool: the menu by pointer and keys,
# the sound switch saved at once, a game started and ended with E, the close zone saving what
# was changed since, and the menu's Exit doing the same. The game runs from a copy of its folder, so the best-players file it
# writes is its own.
source "$(dirname "$0")/xvfb_session.sh"

cp -r "$build/game" "$work/game"
mkdir -p "$work/game/DATA"
cfg() { find "$work/game/DATA" -maxdepth 1 -iname one.cfg | head -n 1; }
byte() {  # offset: the unsigned byte of the best-players file there
  od -An -tu1 -j "$1" -N 1 "$(cfg)" | tr -d ' '
}

start_game "$work/game"
[ "$(stat -c %s "$(cfg)")" = 720 ] || { echo "no best-players file after start-up"; exit 1; }
[ "$(byte 460)" = 0 ] && [ "$(byte 461)" = 1 ] || { echo "start-up did not write the defaults"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$window")"
point() { xdotool mousemove $((X + $1)) $((Y + $2)); sleep 0.3; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
# Held over a few frames: arrows count only while down, and a click is Space only until the
# button comes up.
key() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.3; }
click() { xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; sleep 0.3; }

key space  # title: the start page dissolves in
sleep 1
key space  # the menu
sleep 1.5

point 320 140  # Crack Level's band
key Right
key Right
point 320 262  # Sound's band: a click is Space
click
[ "$(byte 460)" = 1 ] && [ "$(byte 461)" = 3 ] || {
  echo "the sound switch was not saved (sound $(byte 460), level $(byte 461))"; exit 1; }

# From Sound to Start by keys.
key Up
key Up
key Up
key Up
key Return  # Start: the level intro plays
sleep 8
key e  # the game ends: back to the menu (the result does not qualify)
sleep 2

# Back in the menu on Start only if the game began and E ended it (otherwise E would have
# highlighted Exit, or the arrows would move the figure): Down reaches Crack Level, Right
# chooses the next level, and only the close zone saves it.
key Down
key Right
[ "$(byte 461)" = 3 ] || { echo "the chosen level was saved before the close"; exit 1; }
click_close
await_end || { echo "the game did not end"; exit 1; }
wait "$game"
[ "$(byte 461)" = 4 ] && [ "$(byte 460)" = 1 ] || {
  echo "the close zone did not save (sound $(byte 460), level $(byte 461))"; exit 1; }

# Again, ended by the menu's Exit this time: it too saves what changed before the end.
start_game "$work/game"
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
key space
sleep 1
key space
sleep 1.5
key Down   # from Start to Crack Level, on level 4
key Right  # level 5, not saved yet
key e      # Exit highlighted
[ "$(byte 461)" = 4 ] || { echo "the chosen level was saved before Exit"; exit 1; }
key Return
await_end || { echo "Exit did not end the game"; exit 1; }
wait "$game"
[ "$(byte 461)" = 5 ] || { echo "Exit did not save (level $(byte 461))"; exit 1; }
echo "front-end window test passed"
