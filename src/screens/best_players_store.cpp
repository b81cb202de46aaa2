#include "screens/best_players_store.h"

#include "game/machinery.h"
#include "game/play_state.h"
#include "persist/best_players_file.h"
#include "persist/sort_best_players.h"
#include "platform/host.h"

namespace kv {

namespace {

// The player hears of a result that was not saved, where it happened and in the terminal with
// the reason; the table stays in memory and the next save tries again. A file moved aside is
// named once, so its owner can find it.
int Report(const BestPlayersSave& save, Machinery& machine) {
  if (machine.host != nullptr && !save.setAside.empty())
    machine.host->Tell(save.file.string() +
                       " was not written by this game here (another machine or folder, or "
                       "damaged): kept as " +
                       save.setAside.string() + ", and a new table begun");
  if (!save.written.Written()) {
    if (machine.host != nullptr)
      machine.host->Tell("cannot save the best players to " + save.file.string() + ": " +
                         save.written.error + " (trying again at the next save)");
    PostNotice(machine.notice, "Best players not saved");
  }
  return save.rank;
}

}  // namespace

void LoadBestPlayers(PlayState& game, Machinery& machine) {
  Report(LoadBestPlayers(game.bestPlayers, game.SoundEnabled, game.ChosenLevel, machine.Saves,
                         game.random, machine.SaveFacts),
         machine);
}

int SortBestPlayers(PlayState& game, Machinery& machine) {
  return Report(SortBestPlayers(game.bestPlayers, game.SoundEnabled, game.ChosenLevel,
                                machine.Saves, game.random, machine.SaveFacts),
                machine);
}

}  // namespace kv
