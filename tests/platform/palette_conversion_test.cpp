#include "platform/palette_conversion.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace kv {
namespace {

// Every index reaches its own entry, the opaque bits are added, and nothing past the count is
// written (the window's texture and the headless picture are sized exactly).
TEST(PaletteConversion, EachIndexTakesItsEntryWithTheOpaqueBits) {
  std::array<uint32_t, 256> palette{};
  for (uint32_t i = 0; i < palette.size(); ++i)
    palette[i] = (i << 16) | ((255 - i) << 8) | (i ^ 0x5A);
  std::vector<uint8_t> pixels(256 + 3);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(255 - i % 256);
  for (const uint32_t opaque : {0u, 0xFF000000u}) {
    std::vector<uint32_t> out(pixels.size() + 1, 0xDEADBEEFu);
    ConvertThroughPalette(pixels.data(), pixels.size(), palette.data(), opaque, out.data());
    for (size_t i = 0; i < pixels.size(); ++i)
      ASSERT_EQ(out[i], opaque | palette[pixels[i]]) << "pixel " << i;
    EXPECT_EQ(out.back(), 0xDEADBEEFu);
  }
}

}  // namespace
}  // namespace kv
