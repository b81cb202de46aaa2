/*
 * Chooses the screen that follows a finished game; the menu music is started here only on the way
 * to the menu, not before the name entry.
 */
#include "shell/end_of_game.h"

#include "game/machinery.h"
#include "game/play_sounds.h"
#include "game/play_state.h"
#include "screens/menu.h"
#include "screens/name_entry.h"

namespace kv {

void DecideEndOfGame(PlayState& game, Machinery& machine) {
  if (ResultQualifies(game)) {
    ShowNameEntry(game, machine);
  } else {
    PlayLooped(machine.sound, game.SoundEnabled, kSoundMenuMusic);
    ShowMenu(game, machine);
  }
}

}  // namespace kv
