#include "screens/best_players_store.h"

#include "base/user_folders.h"
#include "game/machinery.h"
#include "game/play_state.h"
#include "persist/best_players_file.h"
#include "persist/sort_best_players.h"
#include "platform/host.h"

namespace kv {

namespace {

// The player's own folder is made when a save finds it missing (a first start, or the player
// cleared it while the game ran); a game folder is never made.
void PrepareSavePlace(const SavePlace& place) {
  if (place.makeFolder) MakePrivateFolder(place.folder);
}

}  // namespace

void LoadBestPlayers(PlayState& game, Machinery& machine) {
  PrepareSavePlace(machine.Saves);
  LoadBestPlayers(game.bestPlayers, game.SoundEnabled, game.ChosenLevel, machine.Saves,
                  game.random, machine.host->GetSystemFacts(machine.Saves.folder));
}

int SortBestPlayers(PlayState& game, Machinery& machine) {
  PrepareSavePlace(machine.Saves);
  return SortBestPlayers(game.bestPlayers, game.SoundEnabled, game.ChosenLevel, machine.Saves,
                         game.random, machine.host->GetSystemFacts(machine.Saves.folder));
}

}  // namespace kv
