#pragma once
#include <cstdint>
#include <filesystem>

#include "base/random.h"
#include "persist/best_players.h"
#include "persist/save_place.h"
#include "platform/system_facts.h"

namespace kv {

// Sorts the ten slots by descending score with a selection sort that swaps, so equal scores may
// change places (the game always did so, and a player sees the same table), keeps the name of
// slot 10 in slot 10 (the name entered last, offered again by the next name entry), and returns
// the slot where the entry that was in slot 10 ended up.
int SortBestPlayersTable(BestPlayers& table);

// Sorts the table as above and saves the file.
int SortBestPlayers(BestPlayers& table, uint8_t soundEnabled, int32_t chosenLevel,
                    const SavePlace& place, Random& random, const SystemFacts& facts);

}  // namespace kv
