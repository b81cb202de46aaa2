#include "shell/end_of_game.h"

#include "core/game_context.h"
#include "screens/menu.h"
#include "screens/name_entry.h"

namespace kv {

void DecideEndOfGame(GameContext& game) {
  if (ResultQualifies(game)) {
    ShowNameEntry(game);
  } else {
    PlayLooped(game.sound, 20);
    ShowMenu(game);
  }
}

}  // namespace kv
