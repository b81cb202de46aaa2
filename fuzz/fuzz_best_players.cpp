// A best-players file of any content, read as DATA/one.cfg on a machine whose facts are fixed
// (so that a file written for them passes the fingerprint). Whatever the game reads, it sorts
// and saves; reading that save back must give the same table, switch and level, the names
// only lower-cased (the saved form keeps no case), and from then on exactly the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_folder.h"
#include "fuzz/fuzz_system_facts.h"
#include "persist/best_players_file.h"

namespace {

struct Loaded {
  kv::BestPlayers table;
  uint8_t soundEnabled = 0;
  int32_t chosenLevel = 0;
};

Loaded Load(const std::filesystem::path& folder) {
  Loaded loaded;
  kv::Random random;
  kv::LoadBestPlayers(loaded.table, loaded.soundEnabled, loaded.chosenLevel, folder, random,
                      kv::fuzz::FixedSystemFacts());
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
  const kv::fuzz::FuzzFolder& folder = kv::fuzz::FuzzFolder::Get();
  folder.Write("DATA/one.cfg", data, size);
  const Loaded first = Load(folder.Path());
  for (const kv::BestPlayerSlot& slot : first.table.slots)
    if (slot.Name.size() > kv::kMaxNameLength) abort();
  const Loaded second = Load(folder.Path());
  if (!Same(first, second, /*ignoreCase=*/true)) abort();
  if (!Same(second, Load(folder.Path()), /*ignoreCase=*/false)) abort();
  return 0;
}
