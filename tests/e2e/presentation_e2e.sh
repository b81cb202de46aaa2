#!/usr/bin/env bash
# What the window shows is what the headless runner draws, pixel for pixel, scaled by whole
# numbers: in a window at zoom 1 and 2, in fullscreen between black bars (zoom 1 on a
# 1024 x 768 screen, zoom 2 on 1280 x 1024), after a dissolve that ran while the window was
# minimised, after the player stepped the zoom with Alt+Minus and Alt+Plus, and back in a window
# after fullscreen.
if [ -z "${KV_XVFB_SCREEN:-}" ]; then
  KV_XVFB_SCREEN=1024x768x24 "$0" 1 && KV_XVFB_SCREEN=1280x1024x24 "$0" 2
  exit
fi
zoom="$1"
source "$(dirname "$0")/xvfb_session.sh"
cp -r "$build/game" "$work/game"
cat >"$work/reference.txt" <<'SCRIPT'
0 shot title.png
0 press Space
1 shot start.png
SCRIPT
(cd "$work" && "$build/bin/korvane2-run" --data "$work/game" reference.txt)

screen="${KV_XVFB_SCREEN%x*}"
for name in title start; do
  convert "$work/$name.png" -scale "$((zoom * 100))%" "$work/$name-window.png"
  convert "$work/$name-window.png" -background black -gravity center -extent "$screen" \
    "$work/$name-fullscreen.png"
done
same_picture() {  # shot what reference...: the shot must equal one of the references
  local diff reference
  for reference in "${@:3}"; do
    diff="$(compare -metric AE "$1" "$reference" null: 2>&1 || true)"
    [ "$diff" = "0" ] && { matched="$reference"; return 0; }
  done
  echo "zoom $zoom, $2: $diff pixels differ from the runner's"
  exit 1
}
window_shot() { import -window "$window" "$work/shot.png"; echo "$work/shot.png"; }
screen_shot() { import -window root "$work/shot.png"; echo "$work/shot.png"; }
end_game() { kill "$game"; wait "$game" 2>/dev/null || true; }

start_game "$work/game" "$zoom"
same_picture "$(window_shot)" "the title in a window" "$work/title-window.png"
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
  same_picture "$(window_shot)" "after Alt+Plus and Alt+Minus" "$work/start-window.png"
fi
end_game

# Alt+Enter on the title: fullscreen, the picture centred between black bars. (While Alt is
# also one of the game's keys, its press leaves the title: the start page dissolves in.)
start_game "$work/game" "$zoom"
xdotool key --window "$window" alt+Return
sleep 2
same_picture "$(screen_shot)" "fullscreen" "$work/title-fullscreen.png" \
  "$work/start-fullscreen.png"
# The window manager takes it back to a window: the new, smaller surface gets the whole picture.
wmctrl -i -r "$window" -b remove,fullscreen
await_picture window_picture "$work/shot.png" "${matched/fullscreen/window}" ||
  { echo "zoom $zoom: back in a window differs from the runner's"; exit 1; }
end_game
echo "presentation test at zoom $zoom passed"
