# Sourced by the real-window tests: a private X display with a window manager, cleanup on
# exit, and the game started in a folder with its window found.
set -euo pipefail
build="${KV_BUILD_DIR:?}"
work="$(mktemp -d)"
# The player's own folders are the test's: a window remembered by one test (or by the developer's
# own games) must not open another test's window fullscreen or zoomed.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display number itself and tells it through -displayfd: it takes the
# number's lock atomically, so tests starting at the same moment never share a server (choosing
# a number here raced: two tests could both see :90 free, and one then drew on the other's
# server until that test ended and took it away). -noreset: otherwise the server resets whenever
# its last client leaves, as the check below does just before openbox connects. In full runs
# openbox found no display ("Failed to open the display") about once a run; if it comes back,
# the message below says whether the server was still up.
Xvfb -displayfd 3 -noreset -screen 0 "${KV_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
display=""
# A loaded machine may take several seconds to bring the server up.
for _ in $(seq 200); do
  kill -0 "${pids[-1]}" 2>/dev/null || break
  number="$(cat "$work/display")"
  [ -n "$number" ] && DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 && { display=":$number"; break; }
  sleep 0.1
done
[ -n "$display" ] || { echo "no X display could be started"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY="$display"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# A game mapped while the window manager is still starting may never see its window mapped
# (SDL then waits for it for ever): start games only once the manager has taken the screen.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 400); do wm_ready && break; sleep 0.05; done
wm_ready || {
  echo "openbox did not take the screen of $display"
  kill -0 "${pids[0]}" 2>/dev/null && echo "(the server still runs)" || echo "(the server has ended)"
  cat "$work/openbox.log" "$work/xvfb.log"
  ls -la /tmp/.X11-unix
  exit 1
}

# await_window: right after a game was started in the background, takes it as $game (its pid,
# ended with the session) and waits for its window to show; sets $window.
await_window() {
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

# start_game FOLDER [ZOOM]: runs the game there at zoom 1 (or ZOOM); sets $game and $window.
start_game() {
  cd "$1"
  SDL_AUDIODRIVER=dummy ./korvane2 --scale "${2:-1}" >"$work/game.log" 2>&1 &
  await_window
}

# The window's picture, or the whole screen's, into FILE.
window_picture() { import -window "$window" "$1"; }
screen_picture() { import -window root "$1"; }

# await_picture TAKE SHOT REFERENCE...: takes a picture into SHOT with TAKE (window_picture or
# screen_picture) until it equals one of the references pixel for pixel (each channel within
# $fuzz percent, when set), for at most about ten seconds; sets $matched. Done as soon as the game shows it, rather than after a guessed time.
# Fails, naming the last difference, when the picture never comes.
await_picture() {
  local take=$1 shot=$2 diff="" reference
  shift 2
  for _ in $(seq 40); do
    "$take" "$shot"
    for reference in "$@"; do
      diff="$(compare -metric AE -fuzz "${fuzz:-0}%" "$shot" "$reference" null: 2>&1 || true)"
      [ "$diff" = "0" ] && { matched="$reference"; return 0; }
    done
    sleep 0.25
  done
  echo "$shot: $diff pixels differ from $reference"
  return 1
}
