#!/usr/bin/env bash
# The real window with files planted in DATA: pipes nobody writes to in place of the sound bank
# and a backdrop, the best-players file a link to an endless device. Each counts as missing: the
# window shows as soon as it would without them, and the game ends cleanly.
source "$(dirname "$0")/xvfb_session.sh"

cp -r "$build/game" "$work/game"
rm -f "$work/game/DATA/one.sf" "$work/game/DATA/Field9.bg" "$work/game/DATA/one.cfg"
mkfifo "$work/game/DATA/one.sf" "$work/game/DATA/Field9.bg"
ln -s /dev/zero "$work/game/DATA/one.cfg"

start_game "$work/game"
# SIGTERM ends the game the way its close zone does (a save, then a clean exit).
kill -TERM "$game"
wait "$game" || { echo "the game did not end cleanly"; cat "$work/game.log"; exit 1; }
[ -p "$work/game/DATA/one.sf" ] || { echo "the planted pipe was replaced"; exit 1; }
[ -f "$work/game/DATA/one.cfg" ] && [ ! -L "$work/game/DATA/one.cfg" ] ||
  { echo "the save did not replace the link with a file"; exit 1; }
echo "hostile files: the window showed and the game ended cleanly"
