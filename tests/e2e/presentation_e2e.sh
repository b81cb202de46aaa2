#!/usr/bin/env bash
# What the window shows is what the headless runner draws, pixel for pixel, scaled by whole
# numbers: in a window at zoom 1 and 2, after a dissolve that ran while the window was
# minimised, after the player stepped the zoom with Alt+Minus and Alt+Plus, and back in a window
# after fullscreen. Fullscreen fills the screen: the runner's picture scaled by the sharp rule
# (nearest neighbour to the whole zoom above, then linear to the exact size; 1.6 on a
# 1024 x 768 screen, 2 on 1280 x 1024), where a click on the close button closes; after Alt+S,
# whole zooms between black bars as before, byte for byte.
if [ -z "${KV_XVFB_SCREEN:-}" ]; then
  KV_XVFB_SCREEN=1024x768x24 "$0" 1 && KV_XVFB_SCREEN=1280x1024x24 "$0" 2
  exit
fi
zoom="$1"
source "$(dirname "$0")/xvfb_session.sh"
cp -r "$build/game" "$work/game"
printf '%s\n' '0 shot title.png' '0 press Space' '1 shot start.png' '3 press Space' \
  '5 shot menu.png' | run_headless reference.txt

screen="${KV_XVFB_SCREEN%x*}"
screen_width="${screen%x*}"
screen_height="${screen#*x}"
# The fill: the screen's width or height, whichever is reached first, the other in proportion.
if [ $((screen_width * 400)) -le $((screen_height * 640)) ]; then
  fill_width=$screen_width fill_height=$(((screen_width * 400 * 2 + 640) / 1280))
else
  fill_height=$screen_height fill_width=$(((screen_height * 640 * 2 + 400) / 800))
fi
fill_zoom=$(((fill_width + 639) / 640))
for name in title start menu; do
  convert "$work/$name.png" -scale "$((zoom * 100))%" "$work/$name-window.png"
  convert "$work/$name-window.png" -background black -gravity center -extent "$screen" \
    "$work/$name-fullscreen.png"
  # ImageMagick's Resize distortion with bilinear lookups (no area filter) samples each pixel's
  # middle as the rule does.
  convert "$work/$name.png" -filter point -scale "$((fill_zoom * 100))%" -virtual-pixel edge \
    -interpolate bilinear -filter point -distort Resize "${fill_width}x${fill_height}!" \
    -background black -gravity center -extent "$screen" "$work/$name-fill.png"
done
expect_picture() {  # shot what reference...: the shot must equal one of the references
  same_picture "$1" "${@:3}" && return
  echo "zoom $zoom, $2: $difference pixels differ from the runner's"
  exit 1
}
window_shot() { import -window "$window" "$work/shot.png"; echo "$work/shot.png"; }
screen_shot() { import -window root "$work/shot.png"; echo "$work/shot.png"; }
end_game() { kill "$game"; wait "$game" 2>/dev/null || true; }

start_game "$work/game" "$zoom"
expect_picture "$(window_shot)" "the title in a window" "$work/title-window.png"
# Minimised, a key dissolves in the start page unseen; back, the window shows where it is.
xdotool windowminimize --sync "$window"
sleep 0.5
xdotool key --window "$window" space
sleep 1.5
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowmap --sync "$window"
await_picture window_picture "$work/shot.png" "$work/start-window.png" ||
  { echo "zoom $zoom: the start page after the window came back differs from the runner's"; exit 1; }
# Alt with Minus or Plus steps the zoom between 1 and the largest window the screen holds (2 on
# 1280 x 1024, 1 on 1024 x 768). The picture is the runner's at each zoom, and neither key reaches
# the game, whose start page would move on at a key.
zoom_to() {  # KEYS... then the picture expected at the zoom they lead to
  xdotool key --window "$window" "${@:1:$#-1}"
  await_picture window_picture "$work/shot.png" "${!#}" ||
    { echo "zoom $zoom: after $* the window differs from the runner's"; exit 1; }
}
if [ "$zoom" = 2 ]; then
  zoom_to alt+minus "$work/start.png"
  zoom_to alt+minus alt+plus "$work/start-window.png"
  zoom_to alt+plus alt+minus "$work/start.png"  # a zoom of 3 would not fit: Plus stayed at 2
else
  xdotool key --window "$window" alt+plus alt+minus
  sleep 1
  expect_picture "$(window_shot)" "after Alt+Plus and Alt+Minus" "$work/start-window.png"
fi
end_game

# Alt+Enter on the title: fullscreen, the picture filling the screen. (While Alt is also one of
# the game's keys, each press of it leaves the screen shown: the title for the start page, that
# for the menu.) The mixed pixels
# may differ from ImageMagick's by the rounding of the two linear steps.
start_game "$work/game" "$zoom"
xdotool key --window "$window" alt+Return
fills=("$work/title-fill.png" "$work/start-fill.png" "$work/menu-fill.png")
wholes=("$work/title-fullscreen.png" "$work/start-fullscreen.png" "$work/menu-fullscreen.png")
fuzz=1 await_picture screen_picture "$work/shot.png" "${fills[@]}" ||
  { echo "zoom $zoom: fullscreen is not the runner's picture scaled to fill"; exit 1; }
# Alt+S: whole zooms, centred between black bars, byte for byte as before.
xdotool key --window "$window" alt+s
await_picture screen_picture "$work/shot.png" "${wholes[@]}" ||
  { echo "zoom $zoom: fullscreen after Alt+S is not the whole zoom"; exit 1; }
# The window manager takes it back to a window: the new, smaller surface gets the whole picture.
wmctrl -i -r "$window" -b remove,fullscreen
await_picture window_picture "$work/shot.png" "${matched/fullscreen/window}" ||
  { echo "zoom $zoom: back in a window differs from the runner's"; exit 1; }
end_game

# The player's choice is kept; fullscreen fills again after Alt+S, and a click on the close
# button, wherever the scale puts it, ends the game.
grep -qx 'scaling=whole' "$XDG_CONFIG_HOME/korvane2/settings.ini" ||
  { echo "zoom $zoom: the scaling was not kept"; cat "$XDG_CONFIG_HOME/korvane2/settings.ini"; exit 1; }
# Started fullscreen (whether the window manager's leaving it above is kept is not this test's).
sed -i 's/^fullscreen=.*/fullscreen=1/' "$XDG_CONFIG_HOME/korvane2/settings.ini"
start_game "$work/game" "$zoom"
await_picture screen_picture "$work/shot.png" "${wholes[@]}" ||
  { echo "zoom $zoom: the kept whole zoom was not used"; exit 1; }
xdotool key --window "$window" alt+s
fuzz=1 await_picture screen_picture "$work/shot.png" "${fills[@]}" ||
  { echo "zoom $zoom: Alt+S did not fill the screen again"; exit 1; }
left=$(((screen_width - fill_width) / 2))
top=$(((screen_height - fill_height) / 2))
xdotool mousemove $((left + close_x * fill_width / 640)) $((top + close_y * fill_height / 400)) \
  mousedown 1 mouseup 1
await_end || { echo "zoom $zoom: the close button did not close"; exit 1; }
echo "presentation test at zoom $zoom passed"
