#!/usr/bin/env bash
# The real game in a real window under Xvfb: the title shows, a key dissolves in the start page
# (pixel for pixel what the headless runner draws), and the close zone ends the program.
source "$(dirname "$0")/xvfb_session.sh"

# A copy of the game folder, so that the best-players file the game writes is its own.
cp -r "$build/game" "$work/game"

# What the headless runner shows for the same inputs is the reference.
printf '%s\n' '0 shot title.png' '0 press Space' '1 shot start.png' | run_headless reference.txt

start_game "$work/game"

geometry="$(xwininfo -id "$window")"
width="$(awk '/Width:/ {print $2}' <<<"$geometry")"
height="$(awk '/Height:/ {print $2}' <<<"$geometry")"
[ "$width" = 640 ] && [ "$height" = 400 ] || { echo "window is ${width}x$height"; exit 1; }
import -window "$window" "$work/window-title.png"
same_picture "$work/window-title.png" "$work/title.png" ||
  { echo "the title differs from the runner's in $difference pixels"; exit 1; }

xdotool key --window "$window" space
await_picture window_picture "$work/window-start.png" "$work/start.png"

# The name plate drags the window; the top edge left of it does not.
drag() {  # from-x from-y by
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + $1)) $((Y + $2)) mousedown 1 sleep 0.3 \
    mousemove $((X + $1 - $3 / 2)) $((Y + $2 + $3 / 2)) sleep 0.3 \
    mousemove $((X + $1 - $3)) $((Y + $2 + $3)) sleep 0.3 mouseup 1
  sleep 0.5
}
eval "$(xdotool getwindowgeometry --shell "$window")"
before="$X,$Y"
drag 500 10 100
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y" = "$((${before%,*} - 100)),$((${before#*,} + 100))" ] ||
  { echo "dragging the name plate moved the window from $before to $X,$Y"; exit 1; }
before="$X,$Y"
drag 300 10 100
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y" = "$before" ] || { echo "a press left of the name plate moved the window"; exit 1; }

# Press in the close zone, release: the program ends.
click_close
await_end || { echo "the game did not end"; exit 1; }
wait "$game"
echo "window test passed"
