#include <gtest/gtest.h>

#include "platform/sdl/key_mapping.h"
#include "platform/sdl/paced_repaint.h"
#include "platform/sdl/window_scale.h"
#include "platform/window_events.h"

namespace kv {
namespace {

TEST(KeyMapping, KeysReachTheGameAsVirtualKeyCodes) {
  const struct {
    SDL_Keycode key;
    int code;
  } cases[] = {
      {SDLK_a, 65},        {SDLK_z, 90},         {SDLK_0, 48},       {SDLK_9, 57},
      {SDLK_LEFT, 37},     {SDLK_UP, 38},        {SDLK_RIGHT, 39},   {SDLK_DOWN, 40},
      {SDLK_SPACE, 32},    {SDLK_RETURN, 13},    {SDLK_KP_ENTER, 13}, {SDLK_BACKSPACE, 8},
      {SDLK_ESCAPE, 27},   {SDLK_KP_0, 96},      {SDLK_KP_9, 105},   {SDLK_F1, 112},
      {SDLK_F12, 123},     {SDLK_LSHIFT, 16},    {SDLK_PERIOD, 190}, {SDLK_APPLICATION, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(VirtualKeyFor(c.key), c.code) << SDL_GetKeyName(c.key);
}

TEST(KeyMapping, EveryCodeStaysInsideTheKeyTable) {
  for (SDL_Keycode key = 0; key < 512; ++key) {
    const int code = VirtualKeyFor(key);
    EXPECT_TRUE(code >= 0 && code <= 255) << key;
  }
}

TEST(PacedRepaint, ConsecutivePacedPicturesStayUpForOneRefresh) {
  EXPECT_DOUBLE_EQ(PacingWaitMs(100.0, 100.0), kRefreshMs);  // presented at once: wait it all
  EXPECT_NEAR(PacingWaitMs(100.0, 110.0), kRefreshMs - 10.0, 1e-9);
  EXPECT_DOUBLE_EQ(PacingWaitMs(100.0, 100.0 + kRefreshMs), 0.0);  // vsync already waited
  EXPECT_DOUBLE_EQ(PacingWaitMs(100.0, 500.0), 0.0);               // first of a series
  EXPECT_DOUBLE_EQ(PacingWaitMs(500.0, 100.0), 0.0);               // clock went back
}

TEST(PacedRepaint, SixteenDissolveRepaintsTakeAQuarterSecond) {
  // Drawing is instant here: only the pacing keeps the pictures apart.
  double now = 0;
  double previous = -1e9;
  for (int repaint = 0; repaint < 16; ++repaint) {
    now += PacingWaitMs(previous, now);
    previous = now;
  }
  EXPECT_NEAR(now, 15 * kRefreshMs, 1e-6);
}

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
      {2, 1, 1920, 1040, 2},   // 3 x 400 = 1200 rows would not fit
      {1, 1, 1920, 1040, 2},   {2, -1, 1920, 1040, 1}, {1, -1, 1920, 1040, 1},
      {3, 1, 3840, 2120, 4},   {4, 1, 3840, 2120, 5},  {5, 1, 3840, 2120, 5},
      {1, 1, 800, 600, 1},     {1, 1, 320, 200, 1},    // nothing larger than one fits
      {4, -1, 1920, 1040, 2},  // a zoom remembered from a larger screen comes back inside
  };
  for (const auto& c : cases)
    EXPECT_EQ(SteppedZoom(c.zoom, c.step, c.width, c.height), c.next)
        << c.zoom << " " << c.step << " on " << c.width << "x" << c.height;
}

TEST(DragArea, OnlyTheNamePlateDragsTheWindow) {
  EXPECT_TRUE(InDragArea(425, 0));
  EXPECT_TRUE(InDragArea(580, 27));
  EXPECT_FALSE(InDragArea(424, 10));
  EXPECT_FALSE(InDragArea(581, 10));
  EXPECT_FALSE(InDragArea(500, 28));
  EXPECT_FALSE(InDragArea(500, -1));
}

}  // namespace
}  // namespace kv
