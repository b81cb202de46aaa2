#!/usr/bin/env bash
# Sound really reaches the output: with the sound switched on in the menu (the headless runner
# does it and saves the best-players file), the real game starts its title music at once. SDL's
# disk audio driver writes what the one voice plays.
source "$(dirname "$0")/xvfb_session.sh"

cp -r "$build/game" "$work/game"
run_headless sound-on.txt <<'SCRIPT'
0 press Space
2 press Space
# Up twice from Start reaches the sound switch; Enter turns it on and saves.
4 down Up
5 up Up
5 down Up
6 up Up
6 press Enter
8 state sound.json
SCRIPT
jq -e '.SoundEnabled == true' "$work/sound.json" >/dev/null || { echo "the runner did not switch sound on"; exit 1; }

cd "$work/game"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" ./korvane2 --scale 1 >"$work/game.log" 2>&1 &
game=$!
pids+=($game)
sleep 3
# SIGTERM ends the game the way its close zone does: saved, and a clean exit.
kill -TERM "$game"
wait "$game" || { echo "the game did not end cleanly on SIGTERM"; exit 1; }
[ -s "$work/out.raw" ] || { echo "nothing was played"; cat "$work/game.log"; exit 1; }
stats="$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$work/out.raw" -n stat 2>&1)"
rms="$(awk '/RMS +amplitude/ {print $3}' <<<"$stats")"
awk -v rms="$rms" 'BEGIN { exit !(rms > 0.02) }' ||
  { echo "the output is silent (RMS $rms)"; echo "$stats"; exit 1; }

# A stopped sound fades out instead of being cut off mid-wave (a cut is an audible click): in
# the menu the sound is switched off, and the last millisecond before the silence is far
# quieter than the music just before it.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/stop.raw" ./korvane2 --scale 1 >"$work/game.log" 2>&1 &
await_window
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
for key in space space Up Up Return; do xdotool key --window "$window" "$key"; sleep 1; done
kill -TERM "$game"
wait "$game" || { echo "the game did not end cleanly on SIGTERM"; exit 1; }
raw() { sox -t raw -r 44100 -e signed -b 16 -c 2 "$@"; }
# The recording up to the end of the sound (the sound switched off: silence after it).
raw "$work/stop.raw" -t raw "$work/sounding.raw" reverse silence 1 5 0.1% reverse
peak() {  # trim arguments: the peak amplitude there
  raw "$work/sounding.raw" -n trim "$@" stat 2>&1 |
    awk '/Maximum amplitude/ {a = $3} /Minimum amplitude/ {b = -$3} END {print (a > b ? a : b)}'
}
last="$(peak -0.001)"
before="$(peak -0.021 0.020)"
awk -v last="$last" -v before="$before" 'BEGIN { exit !(before > 0.05 && last < 0.4 * before) }' ||
  { echo "the sound was cut off, not faded (last ms $last, the 20 ms before $before)"; exit 1; }
echo "sound test passed (RMS $rms; the stop fades from $before to $last in its last ms)"
