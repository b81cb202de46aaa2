#include "persist/sort_best_players.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/file_bytes.h"
#include "persist/best_players_file.h"
#include "persist/fingerprint.h"
#include "persist/merge_best_players.h"

namespace kv {

int SortBestPlayersTable(BestPlayers& table) {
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
  return tracked;
}

BestPlayersSave SortBestPlayers(BestPlayers& table, uint8_t soundEnabled, int32_t chosenLevel,
                                const SavePlace& place, Random& random, const SystemFacts& facts) {
  BestPlayersSave save;
  save.rank = SortBestPlayersTable(table);
  const BestPlayersFiller filler = DrawBestPlayersFiller(random);
  PrepareSavePlace(place);
  save.file = place.File();
  save.written = UpdateFileBytes(save.file, [&](FileWriteResult& refusal) {
    std::optional<std::vector<uint8_t>> bytes;
    struct stat status {};
    if (lstat(save.file.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
      const auto found = ReadFileBytes(save.file, kMaxBestPlayersFileBytes);
      const auto content =
          found ? ParseBestPlayersFile(*found, AcceptedFingerprints(facts)) : std::nullopt;
      if (content) {
        save.rank = MergeBestPlayers(table, content->table, save.rank);
      } else if (found || static_cast<uint64_t>(status.st_size) > kMaxBestPlayersFileBytes) {
        // Read and not ours: kept for whoever it belongs to. A file that could not be read at
        // all is not judged, and the save meets it as it always did.
        std::filesystem::path aside = save.file;
        aside += ".foreign";
        if (std::rename(save.file.c_str(), aside.c_str()) != 0) {
          refusal = {FileWriteResult::Outcome::kFailed,
                     "cannot move the file that is not this player's aside to " + aside.string() +
                         ": " + std::strerror(errno)};
          return bytes;
        }
        save.setAside = aside;
      }
    }
    bytes =
        EncodeBestPlayersFile(table, soundEnabled, chosenLevel, filler, BuildFingerprint(facts));
    return bytes;
  });
  return save;
}

}  // namespace kv
