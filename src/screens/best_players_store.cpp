#include "screens/best_players_store.h"

#include "base/user_folders.h"
#include "core/game_context.h"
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

void LoadBestPlayers(GameContext& game) {
  PrepareSavePlace(game.Saves);
  LoadBestPlayers(game.bestPlayers, game.sound.SoundEnabled, game.ChosenLevel, game.Saves,
                  game.random, game.host->GetSystemFacts(game.Saves.folder));
}

int SortBestPlayers(GameContext& game) {
  PrepareSavePlace(game.Saves);
  return SortBestPlayers(game.bestPlayers, game.sound.SoundEnabled, game.ChosenLevel, game.Saves,
                         game.random, game.host->GetSystemFacts(game.Saves.folder));
}

}  // namespace kv
