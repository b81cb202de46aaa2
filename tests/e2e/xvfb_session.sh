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

# same_picture SHOT REFERENCE...: whether SHOT equals one of the references pixel for pixel (each
# channel within $fuzz percent, when set); sets $matched, or else $difference to the count of
# pixels that differ from the last reference.
same_picture() {
  local shot=$1 reference
  shift
  for reference in "$@"; do
    difference="$(compare -metric AE -fuzz "${fuzz:-0}%" "$shot" "$reference" null: 2>&1 || true)"
    [ "$difference" = "0" ] && { matched="$reference"; return 0; }
  done
  return 1
}

# await_picture TAKE SHOT REFERENCE...: takes a picture into SHOT with TAKE (window_picture or
# screen_picture) until same_picture holds, for at most about ten seconds: done as soon as the
# game shows it, rather than after a guessed time. Fails, naming the last difference, when the
# picture never comes.
await_picture() {
  local take=$1 shot=$2
  shift 2
  for _ in $(seq 40); do
    "$take" "$shot"
    same_picture "$shot" "$@" && return 0
    sleep 0.25
  done
  echo "$shot: $difference pixels differ from ${!#}"
  return 1
}

# run_headless NAME [OPTION...]: the headless runner plays the script on standard input (kept as
# $work/NAME) in the game folder $work/game, writing the pictures and states it names into
# $work: what the real window is compared with.
run_headless() {
  local name=$1
  shift
  cat >"$work/$name"
  (cd "$work" && "$build/bin/korvane2-run" --data "$work/game" "$@" "$name")
}

# The middle of the close zone, the caption strip's right-hand button, in game pixels (the C++
# tests' kCloseX and kCloseY).
close_x=625 close_y=14

# click_close [XDOTOOL-COMMAND...]: presses and releases the close zone of $window, then runs the
# xdotool commands given (in the same call, so that nothing comes between).
click_close() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + close_x)) $((Y + close_y)) mousedown 1 mouseup 1 "$@"
}

# await_end [PID]: waits up to five seconds for the game ($game, or PID) to end; fails when it
# still runs.
await_end() {
  local pid=${1:-$game}
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  ! kill -0 "$pid" 2>/dev/null
}

# play_first_level: from the title of the game in $window to play in the first level (the
# menu's Start), with the pointer in a corner, off the menu's items (which it would choose by
# pointing).
play_first_level() {
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + 5)) $((Y + 395))
  xdotool key space  # the start page
  sleep 0.5
  xdotool key space  # the menu, on Start
  sleep 1
  xdotool key Return  # Start: the level intro, then play
  sleep 3
}
