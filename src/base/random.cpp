#include "base/random.h"

namespace kv {

int32_t Random::Next(int32_t n) {
  // A 32-bit linear congruential step; the high bits scaled by n give a uniform choice.
  state_ = state_ * 0x08088405u + 1u;
  if (n <= 0) return 0;
  return static_cast<int32_t>((static_cast<uint64_t>(state_) * static_cast<uint32_t>(n)) >> 32);
}

}  // namespace kv
