#!/usr/bin/env bash
# The real game under Xvfb (silent audio driver): the CPU it uses over a minute waiting in the
# main menu, from /proc/<pid>/stat, and its peak memory from /usr/bin/time -v once it has been
# closed through its close zone. Usage: KV_BUILD_DIR=build-release bench/real_game.sh [SECONDS]
source "$(dirname "$0")/../tests/e2e/xvfb_session.sh"
seconds="${1:-60}"
cp -r "$build/game" "$work/game"
cd "$work/game"
SDL_AUDIODRIVER=dummy /usr/bin/time -v -o "$work/time.txt" ./korvane2 --scale 1 \
  >"$work/game.log" 2>&1 &
timer=$!
pids+=($timer)
window=""
for _ in $(seq 100); do
  window="$(xdotool search --name '^Korvane2$' 2>/dev/null | head -n 1 || true)"
  [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q 'IsViewable' && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the window did not appear"; cat "$work/game.log"; exit 1; }
game="$(cat "/proc/$timer/task/$timer/children")"
game="${game%% *}"
pids+=($game)

cpu_ticks() {  # utime + stime of the game, in clock ticks
  awk '{sub(/^.*\) /, ""); print $12 + $13}' "/proc/$game/stat"
}
wait_measured() {  # label: the game's share of one core over $seconds
  local before after
  before="$(cpu_ticks)"
  sleep "$seconds"
  after="$(cpu_ticks)"
  awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v l="$1" \
    'BEGIN {printf "%s: %.2f %% of one core (%d ticks of 1/%d s in %d s)\n", l, 100 * t / hz / s, t, hz, s}'
}

sleep 1
xdotool key --window "$window" space  # the start page
sleep 1.5
xdotool key --window "$window" space  # the main menu
sleep 2
wait_measured "main menu"

# Press in the close zone, release: the program ends and time reports.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 625)) $((Y + 12)) mousedown 1 mouseup 1
for _ in $(seq 50); do kill -0 "$timer" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$timer" 2>/dev/null; then echo "the game did not end"; exit 1; fi
wait "$timer" || { echo "the game failed"; cat "$work/game.log" "$work/time.txt"; exit 1; }
awk -F': ' '/Maximum resident set size/ {printf "peak memory (max RSS): %d kB = %.1f MB\n", $2, $2 / 1024}' \
  "$work/time.txt"
