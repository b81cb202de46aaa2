// A best-players file of any content, read as the game reads DATA/one.cfg on a machine whose
// facts are fixed (so that a file written for them passes the fingerprint), all in memory.
// Whatever the game reads, it sorts and saves; reading that save back must give the same table,
// switch and level, the names only lower-cased (the saved form keeps no case), and from then on
// exactly the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_system_facts.h"
#include "persist/best_players_file.h"
#include "persist/fingerprint.h"
#include "persist/sort_best_players.h"

namespace {

using Loaded = kv::BestPlayersFileContent;

const std::string& Fingerprint() {
  static const std::string fingerprint = kv::BuildFingerprint(kv::fuzz::FixedSystemFacts());
  return fingerprint;
}

// What LoadBestPlayers does with the file's bytes: the content or the defaults (`read` says
// which), sorted, and the bytes it then saves.
Loaded Load(std::span<const uint8_t> bytes, std::vector<uint8_t>& saved, bool& read) {
  std::optional<Loaded> parsed = kv::ParseBestPlayersFile(bytes, {&Fingerprint(), 1});
  read = parsed.has_value();
  Loaded loaded = read ? std::move(*parsed) : kv::DefaultBestPlayersFileContent();
  kv::SortBestPlayersTable(loaded.table);
  kv::Random random;
  saved = kv::EncodeBestPlayersFile(loaded.table, loaded.soundEnabled, loaded.chosenLevel, random,
                                    Fingerprint());
  return loaded;
}

std::string Lower(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

bool Same(const Loaded& a, const Loaded& b, bool ignoreCase) {
  for (int slot = 1; slot <= kv::kBestPlayerSlots; ++slot) {
    const kv::BestPlayerSlot& x = a.table.Slot(slot);
    const kv::BestPlayerSlot& y = b.table.Slot(slot);
    const bool sameName = ignoreCase ? Lower(x.Name) == Lower(y.Name) : x.Name == y.Name;
    if (!sameName || x.Score != y.Score || x.Level != y.Level) return false;
  }
  return a.soundEnabled == b.soundEnabled && a.chosenLevel == b.chosenLevel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> firstSave, secondSave, thirdSave;
  bool read = false;
  const Loaded first = Load({data, size}, firstSave, read);
  for (const kv::BestPlayerSlot& slot : first.table.slots)
    if (slot.Name.size() > kv::kMaxNameLength) abort();
  // A save the game reads back as the defaults would lose the table.
  if (firstSave.size() != kv::kBestPlayersFileSize) abort();
  const Loaded second = Load(firstSave, secondSave, read);
  if (!read || !Same(first, second, /*ignoreCase=*/true)) abort();
  const Loaded third = Load(secondSave, thirdSave, read);
  if (!read || !Same(second, third, /*ignoreCase=*/false)) abort();
  // The generator starts from the same seed each time, so equal content saves equal bytes.
  if (secondSave != thirdSave) abort();
  return 0;
}
