#include "persist/sort_best_players.h"

#include <utility>

#include "persist/best_players_file.h"

namespace kv {

int SortBestPlayers(BestPlayers& table, uint8_t soundEnabled, int32_t chosenLevel,
                    const SavePlace& place, Random& random, const SystemFacts& facts) {
  const std::string lastName = table.Slot(kBestPlayerSlots).Name;
  int tracked = kBestPlayerSlots;
  for (int i = 1; i <= kBestPlayerSlots; ++i) {
    int best = i;
    for (int j = i + 1; j <= kBestPlayerSlots; ++j)
      if (table.Slot(j).Score > table.Slot(best).Score) best = j;
    std::swap(table.Slot(i), table.Slot(best));
    // Slots before i are final, so the tracked entry moves only when it is the one chosen.
    if (best == tracked) tracked = i;
  }
  table.Slot(kBestPlayerSlots).Name = lastName;
  PrepareSavePlace(place);
  SaveBestPlayers(table, soundEnabled, chosenLevel, place, random, facts);
  return tracked;
}

}  // namespace kv
