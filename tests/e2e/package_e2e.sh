#!/usr/bin/env bash
# The two Debian packages as scripts/package makes them (in a Release tree of their own, kept in
# build/package-tree so that later runs rebuild only what changed): lintian --pedantic finds no
# error and no warning in either; their contents hold Debian's layout (the program in /usr/games,
# its data in the package for all architectures), pass the desktop's validators, and the manual
# page names every option and window key --help names. The extracted game then plays under Xvfb
# from a home folder holding a player's own data/ folder, which it passes over: it reaches the
# menu, switches the sound on, and its best-players file appears in that player's
# ~/.local/share/korvane2/ while the installed share/korvane2/DATA/ stays as it was. A second
# start, from a read-only tree, finds the file. Where the test may install packages (as root, on
# a machine without korvane2), both install with apt, the game runs from /usr/games as a normal
# user and saves in that user's folder, and both purge without leaving a file behind.
source "$(dirname "$0")/xvfb_session.sh"
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
root="$work/root"
# The extracted tree is made read-only below; it must come apart again however the test ends.
trap 'umount "$root" 2>/dev/null || true; chmod -R u+w "$root" 2>/dev/null || true; cleanup' EXIT

tree="$build/package-tree"
KV_PACKAGE_BUILD_DIR="$tree" "$source_root/scripts/package" >"$work/package.log" 2>&1 ||
  { echo "scripts/package failed"; cat "$work/package.log"; exit 1; }
version="$(dpkg-parsechangelog -l "$source_root/packaging/debian/changelog" -S Version)"
game_deb="$tree/korvane2_${version}_$(dpkg --print-architecture).deb"
data_deb="$tree/korvane2-data_${version}_all.deb"
for deb in "$game_deb" "$data_deb"; do
  [ -f "$deb" ] || { echo "no $(basename "$deb") among:"; ls "$tree"/*.deb; exit 1; }
done
[ "$(dpkg-deb -f "$data_deb" Architecture)" = all ] || { echo "korvane2-data is not for all"; exit 1; }
depends="$(dpkg-deb -f "$game_deb" Depends)"
for needed in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libstdc++6 "korvane2-data (= $version)"; do
  grep -qF "$needed" <<<"$depends" || { echo "Depends lacks $needed: $depends"; exit 1; }
done

lintian --pedantic -I -E --fail-on error,warning "$game_deb" "$data_deb" >"$work/lintian.log" 2>&1 ||
  { echo "lintian:"; cat "$work/lintian.log"; exit 1; }
echo "lintian: no error or warning ($(grep -c '^[A-Z]: ' "$work/lintian.log" || true) notes)"

dpkg-deb -x "$game_deb" "$root"
dpkg-deb -x "$data_deb" "$root"
usr="$root/usr"
expected=(
  games/korvane2
  share/applications/org.korvane2.korvane2.desktop
  share/metainfo/org.korvane2.korvane2.metainfo.xml
  share/man/man6/korvane2.6.gz
  share/korvane2/DATA/Korvane2.id
  share/korvane2/levels/extra.kvl
  share/korvane2/levels/korvane2.kvl
)
for package in korvane2 korvane2-data; do
  expected+=("share/doc/$package/copyright" "share/doc/$package/changelog.Debian.gz")
done
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/korvane2.png")
done
for file in "${expected[@]}"; do
  [ -f "$usr/$file" ] || { echo "the packages lack /usr/$file"; exit 1; }
done
[ -x "$usr/games/korvane2" ] || { echo "/usr/games/korvane2 is not executable"; exit 1; }
! dpkg-deb -c "$game_deb" | grep -q '/usr/share/korvane2/' || { echo "DATA in the program's package"; exit 1; }
! dpkg-deb -c "$data_deb" | grep -q '/usr/games/' || { echo "the program in the data package"; exit 1; }
# DATA holds exactly what the asset builder made (the tests play in copies of their own, so that
# no run leaves a best-players file in the build's folder).
built="$(cd "$tree/game/DATA" && ls | sort)"
packed="$(cd "$usr/share/korvane2/DATA" && ls | sort)"
[ "$built" = "$packed" ] || { echo "DATA differs:"; diff <(echo "$built") <(echo "$packed"); exit 1; }

# The manual page renders, and names every option and window key that --help names.
manual="$(man -l "$usr/share/man/man6/korvane2.6.gz" 2>/dev/null)"
grep -q "XDG_DATA_HOME" <<<"$manual" || { echo "the manual page does not render"; exit 1; }
help="$("$usr/games/korvane2" --help)"
for name in $(grep -oE -- '--[a-z]+|Alt\+[A-Za-z]+' <<<"$help" | sort -u); do
  grep -qF -- "$name" <<<"$manual" || { echo "the manual page lacks $name, which --help names"; exit 1; }
done

desktop="$usr/share/applications/org.korvane2.korvane2.desktop"
desktop-file-validate "$desktop" || { echo "desktop-file-validate failed"; exit 1; }
appstreamcli validate --no-net "$usr/share/metainfo/org.korvane2.korvane2.metainfo.xml" ||
  { echo "appstreamcli validate failed"; exit 1; }

data_sum() { (cd "$usr/share/korvane2" && find . -print0 | sort -z | xargs -0 ls -ld --time-style=+%s;
  find . -type f -print0 | sort -z | xargs -0 sha256sum); }
before="$(data_sum)"

# A fresh account: a home folder holding only a folder of the player's own named data, as many
# homes do. The game runs from the home folder, as menu launchers start it; that data/ is not
# the game's, so it finds the installed one through ../share/korvane2 and leaves data/ alone.
home="$work/home"
mkdir -p "$home/data"
echo "the player's own" >"$home/data/notes.txt"
cfg="$home/.local/share/korvane2/one.cfg"
byte() { od -An -tu1 -j "$1" -N 1 "$cfg" | tr -d ' '; }
run_installed() {
  cd "$home"
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" SDL_AUDIODRIVER=dummy \
    "$usr/games/korvane2" --scale 1 >"$work/game.log" 2>&1 &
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
[ "$(ls -A "$home/data")" = notes.txt ] || { echo "the game wrote into ~/data"; ls -la "$home/data"; exit 1; }
! grep -q skipped "$work/game.log" || { echo "the game skipped files:"; cat "$work/game.log"; exit 1; }
# Docks tie the window to the menu entry by its class.
wm_class="$(grep '^StartupWMClass=' "$desktop" | cut -d= -f2)"
xprop -id "$window" WM_CLASS | grep -qF "\"$wm_class\"" ||
  { echo "the window's class is not $wm_class: $(xprop -id "$window" WM_CLASS)"; exit 1; }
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
echo "the extracted packages played: korvane2 $(du -k "$game_deb" | cut -f1) KiB," \
  "korvane2-data $(du -k "$data_deb" | cut -f1) KiB"

# Installed for real, where the test may: apt installs both, a normal user (nobody, with a home
# of its own) plays from /usr/games and saves in that home, and a purge leaves none of the
# packages' files behind. A machine that has korvane2 already keeps it untouched.
if [ "$(id -u)" != 0 ] || dpkg-query -W korvane2 korvane2-data >/dev/null 2>&1; then
  echo "package test passed (not installed: needs root and a machine without korvane2)"
  exit 0
fi
trap 'apt-get purge -y -qq korvane2 korvane2-data >/dev/null 2>&1 || true
  umount "$root" 2>/dev/null || true; chmod -R u+w "$root" 2>/dev/null || true; cleanup' EXIT
apt() { env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=300 "$@"; }
apt install "$data_deb" "$game_deb" >"$work/apt.log" 2>&1 || { echo "apt install failed"; cat "$work/apt.log"; exit 1; }
files="$(dpkg -L korvane2 korvane2-data | while read -r f; do if [ -f "$f" ]; then echo "$f"; fi; done)"
grep -qx /usr/games/korvane2 <<<"$files" || { echo "dpkg -L lacks /usr/games/korvane2"; exit 1; }
chmod 711 "$work"
player="$work/player"
mkdir -p "$player/data"
chown -R nobody:nogroup "$player"
(cd "$player" && exec env -i DISPLAY="$DISPLAY" HOME="$player" PATH=/usr/games:/usr/bin:/bin \
  SDL_AUDIODRIVER=dummy setpriv --reuid=nobody --regid=nogroup --clear-groups \
  korvane2 --scale 1 >"$work/game.log" 2>&1) &
await_window
stop_game
saved="$player/.local/share/korvane2/one.cfg"
[ "$(stat -c '%s %U' "$saved" 2>/dev/null)" = "720 nobody" ] ||
  { echo "the normal user's game saved no file of its own in its home"; ls -laR "$player"; exit 1; }
[ -z "$(ls -A "$player/data")" ] || { echo "the game wrote into the user's data/"; exit 1; }
apt purge korvane2 korvane2-data >"$work/apt.log" 2>&1 || { echo "apt purge failed"; cat "$work/apt.log"; exit 1; }
left="$(while read -r f; do if [ -e "$f" ]; then echo "$f"; fi; done <<<"$files"
  ls -d /usr/share/korvane2 /usr/share/doc/korvane2 /usr/share/doc/korvane2-data 2>/dev/null || true)"
[ -z "$left" ] || { echo "the purge left files behind:"; echo "$left"; exit 1; }
echo "package test passed: installed, played by a normal user, purged"
