#pragma once
#include <array>
#include <cstdint>

namespace kv {

// Sprite files store each colour c from 1 to 254 as P(c), a fixed shuffle of those values;
// 0 (transparent) and 255 (the skip marker) are never permuted. The shuffle is derived from
// this seed, so every writer of sprite files must use the same one.
constexpr uint8_t kPixelPermutationSeed = 0x6B;

struct PixelPermutation {
  std::array<uint8_t, 256> Forward;  // P: colour to stored value
  std::array<uint8_t, 256> Inverse;  // stored value to colour
};

PixelPermutation MakePixelPermutation(uint8_t seed = kPixelPermutationSeed);

}  // namespace kv
