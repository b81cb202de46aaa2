# Sourced by the real-window tests: a private X display with a window manager, cleanup on
# exit, and the game started in a folder with its window found.
set -euo pipefail
build="${KV_BUILD_DIR:?}"
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

display=""
for n in $(seq 90 160); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
Xvfb "$display" -screen 0 "${KV_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# start_game FOLDER [ZOOM]: runs the game there at zoom 1 (or ZOOM); sets $game (its pid) and
# $window.
start_game() {
  cd "$1"
  SDL_AUDIODRIVER=dummy ./korvane2 --scale "${2:-1}" >"$work/game.log" 2>&1 &
  game=$!
  pids+=($game)
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --name '^Korvane2$' 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q 'IsViewable' && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the window did not appear"; cat "$work/game.log"; exit 1; }
  sleep 0.5
}
