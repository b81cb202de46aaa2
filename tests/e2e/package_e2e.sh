#!/usr/bin/env bash
# The Debian package, checked without installing it into the machine: CPack builds it from this
# build tree, its contents are extracted into a temporary root, and there they hold the install
# layout, pass the desktop's validators, and play: the extracted game starts under Xvfb for a
# player whose home has no ~/.local/share yet, reaches the menu, switches the sound on, and its
# best-players file appears in that player's ~/.local/share/korvane2/ while the installed
# share/korvane2/DATA/ stays as it was. A second start, from a read-only tree, finds the file.
source "$(dirname "$0")/xvfb_session.sh"
root="$work/root"
# The extracted tree is made read-only below; it must come apart again however the test ends.
trap 'umount "$root" 2>/dev/null || true; chmod -R u+w "$root" 2>/dev/null || true; cleanup' EXIT

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null) ||
  { echo "cpack failed"; exit 1; }
debs=("$work"/package/korvane2_*_amd64.deb)
[ -f "${debs[0]}" ] && [ "${#debs[@]}" = 1 ] || { echo "no single korvane2_<version>_amd64.deb"; exit 1; }
deb="${debs[0]}"
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libstdc++6; do
  grep -q "$library" <<<"$depends" || { echo "Depends lacks $library: $depends"; exit 1; }
done

dpkg-deb -x "$deb" "$root"
usr="$root/usr"
expected=(
  bin/korvane2
  share/applications/org.korvane2.Korvane2.desktop
  share/metainfo/org.korvane2.Korvane2.metainfo.xml
  share/man/man6/korvane2.6
  share/korvane2/levels/extra.kvl
  share/korvane2/levels/korvane2.kvl
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/korvane2.png")
done
for file in "${expected[@]}"; do
  [ -f "$usr/$file" ] || { echo "the package lacks /usr/$file"; exit 1; }
done
[ -x "$usr/bin/korvane2" ] || { echo "/usr/bin/korvane2 is not executable"; exit 1; }
# DATA holds exactly what the asset builder made (no best-players file of the build's runs, of
# the built-in levels or of a level pack).
built="$(cd "$build/game/DATA" && ls | grep -viE '^(one|levels-[0-9a-f]{16})\.cfg($|\.lock$|\.save-)' |
  sort)"
packed="$(cd "$usr/share/korvane2/DATA" && ls | sort)"
[ "$built" = "$packed" ] || { echo "DATA differs:"; diff <(echo "$built") <(echo "$packed"); exit 1; }
man -l "$usr/share/man/man6/korvane2.6" 2>/dev/null | grep -q "XDG_DATA_HOME" ||
  { echo "the manual page does not render"; exit 1; }

desktop-file-validate "$usr/share/applications/org.korvane2.Korvane2.desktop" ||
  { echo "desktop-file-validate failed"; exit 1; }
appstreamcli validate --no-net "$usr/share/metainfo/org.korvane2.Korvane2.metainfo.xml" ||
  { echo "appstreamcli validate failed"; exit 1; }

data_sum() { (cd "$usr/share/korvane2" && find . -print0 | sort -z | xargs -0 ls -ld --time-style=+%s;
  find . -type f -print0 | sort -z | xargs -0 sha256sum); }
before="$(data_sum)"

# A fresh account: a home folder, nothing in it. The game runs from the home folder, which has
# no DATA of its own, so it finds the installed one through ../share/korvane2.
home="$work/home"
mkdir -p "$home"
cfg="$home/.local/share/korvane2/one.cfg"
byte() { od -An -tu1 -j "$1" -N 1 "$cfg" | tr -d ' '; }
run_installed() {
  cd "$home"
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" SDL_AUDIODRIVER=dummy \
    "$usr/bin/korvane2" --scale 1 >"$work/game.log" 2>&1 &
  await_window
}
stop_game() {
  kill -TERM "$game"
  wait "$game" || { echo "the game did not end cleanly"; cat "$work/game.log"; exit 1; }
}

run_installed
[ "$(stat -c %s "$cfg" 2>/dev/null)" = 720 ] ||
  { echo "no best-players file in ~/.local/share/korvane2 after start-up"; ls -laR "$home"; exit 1; }
[ "$(stat -c %a "$home/.local/share/korvane2")" = 700 ] || { echo "the folder is not private"; exit 1; }
[ "$(byte 460)" = 0 ] || { echo "start-up did not write the defaults"; exit 1; }
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
# Clicks on the sound switch's band: the first leaves the title, the next the start page, then
# one in the menu switches the sound on and saves. Each waits for its dissolve, however slow
# the machine; none is clicked once the switch is on.
xdotool mousemove $((X + 320)) $((Y + 262))
for _ in $(seq 8); do
  [ "$(byte 460)" = 1 ] && break
  xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
  sleep 2
done
[ "$(byte 460)" = 1 ] || { echo "the sound switch was not saved in the player's folder"; exit 1; }
stop_game
[ "$before" = "$(data_sum)" ] || { echo "the installed share/korvane2 changed:"; diff <(echo "$before") <(data_sum); exit 1; }

# The same tree read-only, as /usr is for a player: a bind mount where the machine allows it
# (root writes through permissions), read-only permissions otherwise. The saved sound switch
# comes back: the file in the player's folder was read, not replaced by the defaults.
chmod -R a-w "$root"
if [ "$(id -u)" = 0 ] && mount --bind "$root" "$root" 2>/dev/null; then
  mount -o remount,ro,bind "$root" || true
fi
before="$(data_sum)"  # the modes have changed
run_installed
stop_game
[ "$(byte 460)" = 1 ] || { echo "the second start did not read the player's file"; exit 1; }
[ "$before" = "$(data_sum)" ] || { echo "the installed share/korvane2 changed:"; diff <(echo "$before") <(data_sum); exit 1; }
umount "$root" 2>/dev/null || true
chmod -R u+w "$root"
echo "package test passed: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
