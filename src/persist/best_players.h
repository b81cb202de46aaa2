#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace kv {

constexpr int kBestPlayerSlots = 10;  // 1..9 shown, 10 the pending slot of a name entry

struct BestPlayerSlot {
  std::string Name;
  int64_t Score = 0;
  int64_t Level = 0;
};

struct BestPlayers {
  std::array<BestPlayerSlot, kBestPlayerSlots> slots;
  BestPlayerSlot& Slot(int number) { return slots[number - 1]; }
  const BestPlayerSlot& Slot(int number) const { return slots[number - 1]; }
};

}  // namespace kv
