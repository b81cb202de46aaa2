#include "screens/best_players_store.h"

#include "core/game_context.h"
#include "persist/best_players_file.h"
#include "persist/sort_best_players.h"
#include "platform/host.h"

namespace kv {

void LoadBestPlayers(GameContext& game) {
  LoadBestPlayers(game.bestPlayers, game.sound.SoundEnabled, game.ChosenLevel, game.GameFolder,
                  game.random, game.host->GetSystemFacts());
}

int SortBestPlayers(GameContext& game) {
  return SortBestPlayers(game.bestPlayers, game.sound.SoundEnabled, game.ChosenLevel,
                         game.GameFolder, game.random, game.host->GetSystemFacts());
}

}  // namespace kv
