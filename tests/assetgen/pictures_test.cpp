// The pictures read at a glance: every frame of a sheet is its own picture, and the three
// floors that let the player fall look nothing alike.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "assetgen/built_data.h"

namespace kv {
namespace {

using testing::BuiltAssets;
using testing::DrawnBox;
using testing::DrawnOnScreen;

std::vector<uint8_t> Frame(const SpriteSheet& sheet, int frame) {
  const Bitmap drawn = DrawnOnScreen(sheet, frame, 0, 0);
  return {drawn.Pixels(), drawn.Pixels() + drawn.Width() * drawn.Height()};
}

TEST(Pictures, EveryFrameOfASheetIsDistinct) {
  const AssetCatalogue& a = BuiltAssets();
  const std::pair<const char*, const SpriteSheet*> sheets[] = {
      {"brk09", &a.brk09},       {"cbw", &a.cbw},     {"Heart", &a.heart},
      {"Key", &a.key},           {"Clsm", &a.clsm},   {"Treas10", &a.treas10},
      {"Treas11r", &a.treas11r}, {"CBXXX", &a.cbxxx}, {"CBXXXS", &a.cbxxxs},
      {"Keybrd2", &a.keybrd2}};
  for (const auto& [name, sheet] : sheets) {
    std::set<std::vector<uint8_t>> seen;
    for (int frame = 1; frame <= sheet->FrameCount; ++frame)
      EXPECT_TRUE(seen.insert(Frame(*sheet, frame)).second) << name << " frame " << frame;
  }
}

int DrawnPixels(const std::vector<uint8_t>& pixels) {
  int count = 0;
  for (uint8_t p : pixels) count += p != 0 ? 1 : 0;
  return count;
}

uint8_t CommonestColour(const std::vector<uint8_t>& pixels) {
  std::map<uint8_t, int> counts;
  for (uint8_t p : pixels)
    if (p != 0) ++counts[p];
  uint8_t best = 0;
  for (const auto& [colour, count] : counts)
    if (best == 0 || count > counts[best]) best = colour;
  return best;
}

TEST(Pictures, HoleKeyGapAndCrumblingFloorLookNothingAlike) {
  const SpriteSheet& tiles = BuiltAssets().brk09;
  constexpr int kKeyGap = 7, kCrumbling = 20;
  const int floor = DrawnPixels(Frame(tiles, 1));
  // A hole draws no tile at all; a key gap only a sparse golden frame round an empty middle.
  const auto gap = Frame(tiles, kKeyGap);
  EXPECT_GT(DrawnPixels(gap), 0);
  EXPECT_LT(DrawnPixels(gap), floor * 35 / 100);
  const uint8_t gapColour = CommonestColour(gap);
  EXPECT_TRUE(gapColour >= 208 && gapColour <= 223);  // gold
  // Crumbling floor is a full slab, in brown where every plain style and the bridge are not.
  const auto crumbling = Frame(tiles, kCrumbling);
  EXPECT_GT(DrawnPixels(crumbling), floor * 80 / 100);
  const uint8_t crumblingColour = CommonestColour(crumbling);
  EXPECT_TRUE(crumblingColour >= 32 && crumblingColour <= 47);
  for (int plain : {1, 2, 3, 4, 5, 6, 8, 17}) {
    const uint8_t c = CommonestColour(Frame(tiles, plain));
    EXPECT_FALSE(c >= 32 && c <= 47) << "tile " << plain;
  }
}

}  // namespace
}  // namespace kv
