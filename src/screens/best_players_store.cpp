#include "screens/best_players_store.h"

#include "game/machinery.h"
#include "game/play_state.h"
#include "persist/best_players_file.h"
#include "persist/sort_best_players.h"

namespace kv {

void LoadBestPlayers(PlayState& game, Machinery& machine) {
  LoadBestPlayers(game.bestPlayers, game.SoundEnabled, game.ChosenLevel, machine.Saves, game.random,
                  machine.SaveFacts);
}

int SortBestPlayers(PlayState& game, Machinery& machine) {
  return SortBestPlayers(game.bestPlayers, game.SoundEnabled, game.ChosenLevel, machine.Saves,
                         game.random, machine.SaveFacts);
}

}  // namespace kv
