// A best-players file of any content, read as DATA/one.cfg on a machine whose facts are fixed
// (so that a file written for them passes the fingerprint). Whatever the game reads, it sorts
// and saves; reading that save back must give the very same table, switch and level.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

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

bool Same(const Loaded& a, const Loaded& b) {
  for (int slot = 1; slot <= kv::kBestPlayerSlots; ++slot) {
    const kv::BestPlayerSlot& x = a.table.Slot(slot);
    const kv::BestPlayerSlot& y = b.table.Slot(slot);
    if (x.Name != y.Name || x.Score != y.Score || x.Level != y.Level) return false;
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
  if (!Same(first, Load(folder.Path()))) abort();
  return 0;
}
