/*
 * Shuffles an identity table by seeded swaps, then inverts it.
 */
#include "graphics/pixel_permutation.h"

namespace kv {

PixelPermutation MakePixelPermutation(uint8_t seed) {
  std::array<uint8_t, 256> table{};
  for (int v = 0; v < 256; ++v) table[v] = static_cast<uint8_t>(v);
  int h = seed;
  for (int pass = 0; pass <= 254; ++pass) {
    for (int s = 1; s <= 254; ++s) {
      // j stays in 1..254, as s does, so 0 and 255 never move; seed 107 first gives j = 108.
      const int j = h % 254 + 1;
      const uint8_t m = table[j];
      table[j] = table[s];
      table[s] = m;
      h = (h + m + s + pass + 1) % 256;
    }
  }
  PixelPermutation permutation{table, {}};
  for (int c = 0; c < 256; ++c) permutation.Inverse[table[c]] = static_cast<uint8_t>(c);
  return permutation;
}

}  // namespace kv
