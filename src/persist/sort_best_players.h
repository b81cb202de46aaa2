#pragma once
#include <cstdint>
#include <filesystem>

#include "base/random.h"
#include "base/replace_file.h"
#include "persist/best_players.h"
#include "persist/save_place.h"
#include "platform/system_facts.h"

namespace kv {

// Sorts the ten slots by descending score with a selection sort that swaps, so equal scores may
// change places (the game always did so, and a player sees the same table), keeps the name of
// slot 10 in slot 10 (the name entered last, offered again by the next name entry), and returns
// the slot where the entry that was in slot 10 ended up.
int SortBestPlayersTable(BestPlayers& table);

// What a sort and save of the table came to.
struct BestPlayersSave {
  int rank = kBestPlayerSlots;  // the final slot of the entry that was in slot 10
  std::filesystem::path file;   // the file saved to
  FileWriteResult written;
  // A file found in the way that was not the player's own (written on another machine or for
  // another folder, or damaged) and was moved here rather than overwritten; empty when none.
  std::filesystem::path setAside;
};

// Sorts the table as above and saves the file. While no other game may save, the file is read
// again: results another game in this folder filed meanwhile join the table (MergeBestPlayers),
// and a file that is not the player's own is moved aside to NAME.foreign (replacing an older one
// there), never overwritten. The sound switch and the chosen level are this game's. The filler
// letters are drawn first, whatever the save then meets.
BestPlayersSave SortBestPlayers(BestPlayers& table, uint8_t soundEnabled, int32_t chosenLevel,
                                const SavePlace& place, Random& random, const SystemFacts& facts);

}  // namespace kv
