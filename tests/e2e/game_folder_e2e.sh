#!/usr/bin/env bash
# A folder named data, Data or DATA where the game starts (a player's own, in the home folder
# where menu launchers start programs) does not take the game over: the installed tree and a
# portable copy both pass it over, load every picture from their own DATA, save where they
# always save and write nothing into the player's folder. A folder that is the game's (its DATA
# holds the asset builder's stamp) is still taken from the working folder first.
source "$(dirname "$0")/xvfb_session.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
installed="$(find "$work/prefix" -type f -name korvane2 -perm -u+x)"
[ -x "$installed" ] || { echo "no installed program under $work/prefix"; exit 1; }
cp -r "$build/game" "$work/portable"
rm -f "$work/portable/DATA/one.cfg"*

# run PROGRAM FOLDER: starts PROGRAM in FOLDER for a player whose home is FOLDER, waits for its
# window and ends it the way the close zone does.
run() {
  cd "$2"
  env HOME="$2" XDG_DATA_HOME="$2/.local/share" SDL_AUDIODRIVER=dummy "$1" --scale 1 \
    >"$work/game.log" 2>&1 &
  await_window
  kill -TERM "$game"
  wait "$game" || { echo "the game did not end cleanly"; cat "$work/game.log"; exit 1; }
  if grep -q skipped "$work/game.log"; then
    echo "$1 in $2 skipped files:"; cat "$work/game.log"; exit 1
  fi
}
saved() {  # FILE: the run left a best-players file there
  [ "$(stat -c %s "$1" 2>/dev/null)" = 720 ] || { echo "no best-players file $1"; exit 1; }
}

for name in data Data DATA; do
  for tree in installed portable; do
    home="$work/home-$tree-$name"
    mkdir -p "$home/$name"
    echo "the player's own" >"$home/$name/notes.txt"
    if [ "$tree" = installed ]; then
      run "$installed" "$home"
      saved "$home/.local/share/korvane2/one.cfg"
    else
      run "$work/portable/korvane2" "$home"
      saved "$work/portable/DATA/one.cfg"
      rm "$work/portable/DATA/one.cfg"*
    fi
    [ "$(ls -A "$home/$name")" = notes.txt ] ||
      { echo "the $tree game wrote into $home/$name:"; ls -la "$home/$name"; exit 1; }
    echo "$tree game, a hostile $name in the working folder: passed over"
  done
done

# The portable copy as the working folder of the installed program: the game's own DATA there
# is taken first, and as a folder the game may write, it keeps the best players.
run "$installed" "$work/portable"
saved "$work/portable/DATA/one.cfg"
[ ! -e "$work/portable/.local/share/korvane2/one.cfg" ] ||
  { echo "the installed game saved in the player's folder, not the working folder's DATA"; exit 1; }
echo "game folder test passed"
