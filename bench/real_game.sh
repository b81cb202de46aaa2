#!/usr/bin/env bash
# The real game under Xvfb (silent audio driver), the way a player leaves it running: the share
# of one core it uses (utime + stime from /proc/<pid>/stat) on the title, in the main menu,
# standing in play on level 1 and walking on level 9, at zoom 1, 2 and 3, and its peak memory
# (/usr/bin/time -v) once closed through its close zone.
# Usage: KV_BUILD_DIR=build-release bench/real_game.sh [SECONDS]
# With KV_BENCH_BEFORE=GAME_FOLDER (a folder holding an earlier build's korvane2 and DATA/), that
# build is measured in the same run, alternating with this one, and printed beside it.
# With KV_BENCH_FULLSCREEN=fill or whole, the game runs fullscreen on a 1920 x 1080 screen with
# that scaling instead (settings.ini), once.
fullscreen="${KV_BENCH_FULLSCREEN:-}"
if [ -n "$fullscreen" ]; then
  export KV_XVFB_SCREEN=1920x1080x24
else
  export KV_XVFB_SCREEN=3840x2160x24  # room for the window at zoom 3
fi
source "$(dirname "$0")/../tests/e2e/xvfb_session.sh"
seconds="${1:-20}"
# Level 9's clock runs out after 15 x 20 frames of 55 ms (16.5 s): walk a little less than that.
walk_seconds=$((seconds < 15 ? seconds : 15))
hz="$(getconf CLK_TCK)"

cpu_ticks() {  # pid: its utime + stime, in clock ticks
  awk '{sub(/^.*\) /, ""); print $12 + $13}' "/proc/$1/stat"
}
share() {  # pid seconds: its share of one core over that time, in per cent
  local before after
  before="$(cpu_ticks "$1")"
  sleep "$2"
  after="$(cpu_ticks "$1")"
  awk -v t="$((after - before))" -v hz="$hz" -v s="$2" 'BEGIN {printf "%.2f", 100 * t / hz / s}'
}
key() {  # name [held seconds]
  xdotool keydown --window "$window" "$1"
  sleep "${2:-0.12}"
  xdotool keyup --window "$window" "$1"
  sleep 0.3
}
walk() {  # seconds: one step along row 2 and back, again and again (taps shorter than a step)
  local end=$((SECONDS + $1))
  while [ "$SECONDS" -lt "$end" ]; do
    for direction in Left Right; do
      xdotool keydown --window "$window" "$direction"
      sleep 0.07
      xdotool keyup --window "$window" "$direction"
      sleep 0.12
    done
  done
}

measure() {  # game folder, zoom: sets title, menu, play, walking and peak
  rm -rf "$work/run"
  cp -r "$1" "$work/run"
  cd "$work/run"
  if [ -n "$fullscreen" ]; then
    mkdir -p "$XDG_CONFIG_HOME/korvane2"
    printf 'fullscreen=1\nscaling=%s\n' "$fullscreen" >"$XDG_CONFIG_HOME/korvane2/settings.ini"
  fi
  SDL_AUDIODRIVER=dummy /usr/bin/time -v -o "$work/time.txt" ./korvane2 --scale "$2" \
    >"$work/game.log" 2>&1 &
  local timer=$!
  pids+=($timer)
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --name '^Korvane2$' 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q 'IsViewable' && break
    sleep 0.1
  done
  [ -n "$window" ] || { echo "the window did not appear"; cat "$work/game.log"; exit 1; }
  local game
  game="$(cat "/proc/$timer/task/$timer/children")"
  game="${game%% *}"
  sleep 1
  title="$(share "$game" "$seconds")"
  key space  # the start page
  sleep 1.5
  key space  # the main menu
  sleep 2
  menu="$(share "$game" "$seconds")"
  key Return  # Start: the intro into level 1, then play
  sleep 7
  play="$(share "$game" "$seconds")"
  key e  # the game ends: the menu
  sleep 2
  key Down  # Crack Level, from level 1 down to level 9
  key Left
  key Left
  key Left
  key Return
  sleep 7
  walk 1
  walking="$(walk "$walk_seconds" & share "$game" "$walk_seconds"; wait)"
  if [ -n "$fullscreen" ]; then
    wmctrl -i -c "$window"  # the window manager's close: the game ends as by its close zone
  else
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 625 * $2)) $((Y + 12 * $2)) mousedown 1 mouseup 1
  fi
  for _ in $(seq 50); do kill -0 "$timer" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$timer" 2>/dev/null; then echo "the game did not end"; kill "$timer"; exit 1; fi
  wait "$timer" || { echo "the game failed"; cat "$work/game.log" "$work/time.txt"; exit 1; }
  peak="$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$work/time.txt")"
}

echo "CPU as % of one core over ${seconds} s (walking: ${walk_seconds} s), peak memory in MB"
printf '| build | zoom | title | main menu | play, level 1, standing | play, level 9, walking | peak memory |\n'
printf '|---|---:|---:|---:|---:|---:|---:|\n'
zooms=(1 2 3)
[ -n "$fullscreen" ] && zooms=(1)
for zoom in "${zooms[@]}"; do
  builds=("this:$build/game")
  [ -n "${KV_BENCH_BEFORE:-}" ] && builds=("before:$KV_BENCH_BEFORE" "${builds[@]}")
  for entry in "${builds[@]}"; do
    measure "${entry#*:}" "$zoom"
    label="${zoom}x"
    [ -n "$fullscreen" ] && label="1920 x 1080 fullscreen, $fullscreen"
    printf '| %s | %s | %s %% | %s %% | %s %% | %s %% | %s MB |\n' "${entry%%:*}" "$label" \
      "$title" "$menu" "$play" "$walking" "$peak"
  done
done
