/*
 * Tables of screen sizes pin down three zoom rules for a 640 x 400 picture: the comfortable zoom,
 * the player's stepped zoom and the largest fitting zoom. All three give at least 1, even where
 * the picture itself does not fit.
 */
#include "platform/sdl/window_scale.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Comfortable can be less than the largest fit: 3840 x 2120 has room for zoom 5 (3200 x 2000), yet
// 4 is expected.
TEST(WindowScale, LargestIntegerZoomThatFitsComfortably) {
  const struct {
    int width, height, scale;
  } cases[] = {{1920, 1040, 2}, {3840, 2120, 4}, {1366, 728, 1}, {800, 600, 1},
               {640, 400, 1},   {320, 200, 1},   {2560, 1400, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(ComfortableScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

TEST(WindowScale, ThePlayersZoomStepStaysBetweenOneAndTheLargestWholeWindow) {
  const struct {
    int zoom, step, width, height, next;
  } cases[] = {
      {2, 1, 1920, 1040, 2},  // 3 x 400 = 1200 rows would not fit
      {1, 1, 1920, 1040, 2},  {2, -1, 1920, 1040, 1}, {1, -1, 1920, 1040, 1},
      {3, 1, 3840, 2120, 4},  {4, 1, 3840, 2120, 5},  {5, 1, 3840, 2120, 5},
      {1, 1, 800, 600, 1},    {1, 1, 320, 200, 1},  // nothing larger than one fits
      {4, -1, 1920, 1040, 2},  // a zoom remembered from a larger screen comes back inside
  };
  for (const auto& c : cases)
    EXPECT_EQ(SteppedZoom(c.zoom, c.step, c.width, c.height), c.next)
        << c.zoom << " " << c.step << " on " << c.width << "x" << c.height;
}

// An exact fit counts: 1920 x 1200 gives 3, while 2560 x 1599 is one row short of zoom 4 and stays
// at 3.
TEST(WindowScale, LargestIntegerZoomThatFitsTheUsableArea) {
  const struct {
    int width, height, scale;
  } cases[] = {{1920, 1080, 2}, {1920, 1200, 3}, {1280, 1024, 2}, {1279, 1024, 1},
               {3840, 2160, 5}, {640, 400, 1},   {639, 399, 1},   {2560, 1599, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(FittingScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace kv
