#include "tools/runner/low_table.h"

#include <string>
#include <system_error>

#include "base/random.h"
#include "persist/best_players_file.h"
#include "platform/system_facts.h"

namespace kv {

FileWriteResult WriteLowBestPlayersTable(const std::filesystem::path& gameFolder) {
  BestPlayers table;
  for (int slot = 1; slot <= kBestPlayerSlots; ++slot)
    table.Slot(slot) = {"low " + std::to_string(slot), -1000 * int64_t{slot}, 1};
  // A folder without pictures and sounds still keeps its table.
  std::error_code ignored;
  std::filesystem::create_directories(SavePlace(gameFolder).File().parent_path(), ignored);
  Random random;
  // The headless host binds the file to the folder with the same facts.
  return SaveBestPlayers(table, 0, 1, gameFolder, random, ReadLinuxSystemFacts(gameFolder));
}

}  // namespace kv
