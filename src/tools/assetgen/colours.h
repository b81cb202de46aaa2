#pragma once
#include <algorithm>
#include <cstdint>

namespace kv::art {

// The palette's sixteen-colour ramps, dark to bright, by their first index.
enum class Ramp : uint8_t {
  Grey = 16,
  Brown = 32,
  Green = 48,
  BlueToYellow = 64,
  Red = 80,
  YellowToMagenta = 96,
  Blue = 112,
  MagentaToOrange = 128,
  Cyan = 144,
  OrangeToGreen = 160,
  Magenta = 176,
  GreenToRed = 192,
  Yellow = 208,
  RedToBlue = 224,
  Orange = 240,
};

// Colour `level` (0 darkest .. 15 brightest) of a ramp. The orange ramp stops at 14: its last
// entry is 255, the skip marker of sprite files, which no sprite may use.
constexpr uint8_t Shade(Ramp ramp, int level) {
  const int top = ramp == Ramp::Orange ? 14 : 15;
  return static_cast<uint8_t>(static_cast<int>(ramp) + std::clamp(level, 0, top));
}

// A few named colours used across the pictures.
constexpr uint8_t kInk = 17;  // near-black outline of every sprite
constexpr uint8_t kBlack = 16;
constexpr uint8_t kWhite = 31;
constexpr uint8_t kSpace = 112;    // the darkest of the sky blues where stars may shine
constexpr uint8_t kSkyLast = 117;  // the brightest blue on which stars still show

}  // namespace kv::art
