#include "persist/merge_best_players.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kv {

namespace {

constexpr int kShownSlots = kBestPlayerSlots - 1;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The file keeps names in lower case, so a name as typed and as read back are the same result.
bool SameResult(const BestPlayerSlot& a, const BestPlayerSlot& b) {
  return a.Score == b.Score && a.Level == b.Level &&
         std::equal(a.Name.begin(), a.Name.end(), b.Name.begin(), b.Name.end(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

struct Candidate {
  BestPlayerSlot slot;
  bool tracked = false;
};

}  // namespace

int MergeBestPlayers(BestPlayers& table, const BestPlayers& filed, int tracked) {
  std::vector<Candidate> candidates;
  for (int slot = 1; slot <= kShownSlots; ++slot)
    candidates.push_back({table.Slot(slot), slot == tracked});
  // Each result of ours stands for at most one equal result of the file.
  std::array<bool, kShownSlots> matched{};
  for (int slot = 1; slot <= kShownSlots; ++slot) {
    bool ours = false;
    for (int mine = 0; mine < kShownSlots && !ours; ++mine)
      if (!matched[mine] && SameResult(table.slots[mine], filed.Slot(slot)))
        ours = matched[mine] = true;
    if (!ours) candidates.push_back({filed.Slot(slot), false});
  }
  // The pending slots hold the lowest result of each table: after every shown result, so they
  // can only ever be the tenth.
  candidates.push_back({table.Slot(kBestPlayerSlots), tracked == kBestPlayerSlots});
  candidates.push_back({filed.Slot(kBestPlayerSlots), false});
  std::stable_sort(
      candidates.begin(), candidates.end(),
      [](const Candidate& a, const Candidate& b) { return a.slot.Score > b.slot.Score; });

  const std::string pendingName = table.Slot(kBestPlayerSlots).Name;
  int rank = kBestPlayerSlots;
  for (int slot = 1; slot <= kBestPlayerSlots; ++slot) {
    table.Slot(slot) = candidates[slot - 1].slot;
    if (candidates[slot - 1].tracked && slot <= kShownSlots) rank = slot;
  }
  table.Slot(kBestPlayerSlots).Name = pendingName;
  return rank;
}

}  // namespace kv
