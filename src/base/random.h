#pragma once
#include <cstdint>

namespace kv {

// The one pseudo-random generator of a game. Its initial state is fixed, so every draw made
// before Seed (the saved file's filler, the dissolve order) is the same in every run.
class Random {
 public:
  void Seed(uint32_t seed) { state_ = seed; }
  // A uniform integer from 0 to n - 1; 0 when n is not positive.
  int32_t Next(int32_t n);
  uint32_t State() const { return state_; }

 private:
  uint32_t state_ = 0;
};

}  // namespace kv
