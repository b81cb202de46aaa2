/*
 * Checks the SDL host's small calculations as plain functions with fixed numbers, without opening
 * a host: key codes, repaint pacing, window zoom, sound fade-out and the drag area. The tests are
 * mostly tables or boundary pairs, so a changed limit fails on the exact value beside it. Nothing
 * is shared between tests. State passes from one call to the next only in the pacing test's local
 * times and in the fade object handed to successive calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/sdl/fade_out.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/paced_repaint.h"
#include "platform/sdl/window_scale.h"
#include "platform/window_events.h"

namespace kv {
namespace {

// A key as SDL reports it: its symbol, its place (the usual one for the symbol), NumLock.
SDL_Keysym KeyOf(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Keysym key{};
  key.sym = sym;
  // The place follows from SDL's current key map; a symbol with no key there gets
  // SDL_SCANCODE_UNKNOWN, so the mapping must cope with that too.
  key.scancode = SDL_GetScancodeFromKey(sym);
  key.mod = mod;
  return key;
}

// Keypad keys appear twice because NumLock changes their code: keypad 0 gives 48 with it and 45
// without. Modifiers give 0, meaning no game key.
TEST(KeyMapping, KeysReachTheGameAsVirtualKeyCodes) {
  const struct {
    SDL_Keycode key;
    Uint16 mod;
    int code;
  } cases[] = {
      {SDLK_a, KMOD_NONE, 65},         {SDLK_z, KMOD_NONE, 90},
      {SDLK_0, KMOD_NONE, 48},         {SDLK_9, KMOD_NONE, 57},
      {SDLK_LEFT, KMOD_NONE, 37},      {SDLK_UP, KMOD_NONE, 38},
      {SDLK_RIGHT, KMOD_NONE, 39},     {SDLK_DOWN, KMOD_NONE, 40},
      {SDLK_SPACE, KMOD_NONE, 32},     {SDLK_RETURN, KMOD_NONE, 13},
      {SDLK_KP_ENTER, KMOD_NONE, 13},  {SDLK_BACKSPACE, KMOD_NONE, 8},
      {SDLK_ESCAPE, KMOD_NONE, 27},    {SDLK_KP_0, KMOD_NUM, 48},
      {SDLK_KP_9, KMOD_NUM, 57},       {SDLK_KP_PERIOD, KMOD_NUM, 110},
      {SDLK_KP_0, KMOD_NONE, 45},      {SDLK_KP_7, KMOD_NONE, 36},
      {SDLK_KP_9, KMOD_NONE, 33},      {SDLK_KP_5, KMOD_NONE, 12},
      {SDLK_KP_PERIOD, KMOD_NONE, 46}, {SDLK_F1, KMOD_NONE, 112},
      {SDLK_F12, KMOD_NONE, 123},      {SDLK_F13, KMOD_NONE, 124},
      {SDLK_PERIOD, KMOD_NONE, 190},   {SDLK_APPLICATION, KMOD_NONE, 93},
      {SDLK_LSHIFT, KMOD_NONE, 0},     {SDLK_RALT, KMOD_NONE, 0},
      {SDLK_LGUI, KMOD_NONE, 0},       {SDLK_CAPSLOCK, KMOD_NONE, 20},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VirtualKeyFor(KeyOf(c.key, c.mod)), c.code) << SDL_GetKeyName(c.key);
}

// The sweep includes numbers that belong to no key, so 0 is accepted here as well as 1 to 255.
TEST(KeyMapping, EveryCodeStaysInsideTheKeyTable) {
  for (SDL_Keycode key = 0; key < 512; ++key) {
    const int code = VirtualKeyFor(KeyOf(key));
    EXPECT_TRUE(code >= 0 && code <= 255) << key;
  }
}

TEST(PacedRepaint, ConsecutivePacedPicturesStayUpForOneRefresh) {
  EXPECT_DOUBLE_EQ(PacingWaitMs(100.0, 100.0), kRefreshMs);  // presented at once: wait it all
  EXPECT_NEAR(PacingWaitMs(100.0, 110.0), kRefreshMs - 10.0, 1e-9);
  EXPECT_DOUBLE_EQ(PacingWaitMs(100.0, 100.0 + kRefreshMs), 0.0);  // vsync already waited
  EXPECT_DOUBLE_EQ(PacingWaitMs(100.0, 500.0), 0.0);               // first of a series
  // Plain subtraction would ask for a wait of 400 ms plus one refresh here, freezing the picture
  // after a clock step.
  EXPECT_DOUBLE_EQ(PacingWaitMs(500.0, 100.0), 0.0);               // clock went back
}

TEST(PacedRepaint, SixteenDissolveRepaintsTakeAQuarterSecond) {
  // Drawing is instant here: only the pacing keeps the pictures apart.
  double now = 0;
  // Far enough in the past that the first picture waits for nothing, which leaves 15 gaps between
  // 16 pictures.
  double previous = -1e9;
  for (int repaint = 0; repaint < 16; ++repaint) {
    now += PacingWaitMs(previous, now);
    previous = now;
  }
  EXPECT_NEAR(now, 15 * kRefreshMs, 1e-6);
}

// Comfortable is stricter than fitting: at 3840x2120 a zoom of 5 needs 3200x2000 and would fit,
// yet 4 is expected. The result never drops below 1, even on 320x200.
TEST(WindowScale, LargestIntegerZoomThatFitsComfortably) {
  const struct {
    int width, height, scale;
  } cases[] = {{1920, 1040, 2}, {3840, 2120, 4}, {1366, 728, 1}, {800, 600, 1},
               {640, 400, 1},   {320, 200, 1},   {2560, 1400, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(ComfortableScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

// The step is applied first and then limited, so 4 - 1 = 3 on 1920x1040 still comes down to 2. The
// upper limit is the largest zoom that fits, not the comfortable one: 3840x2120 allows 5.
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

// An exact fit counts, one pixel less does not: zoom 2 needs 1280 columns, so 1279 gives 1, and
// zoom 4 needs 1600 rows, so 1599 gives 3.
TEST(WindowScale, LargestIntegerZoomThatFitsTheUsableArea) {
  const struct {
    int width, height, scale;
  } cases[] = {{1920, 1080, 2}, {1920, 1200, 3}, {1280, 1024, 2}, {1279, 1024, 1},
               {3840, 2160, 5}, {640, 400, 1},   {639, 399, 1},   {2560, 1599, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(FittingScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

// A loud stereo tone cut off: the fade takes it down in even steps, across the mixer's calls,
// and leaves silence after its end.
TEST(FadeOut, TakesTheSoundDownStepByStepAcrossCalls) {
  // Four frames long, starting at its beginning: the frames are scaled by 4/4, 3/4, 2/4 and 1/4,
  // then by 0. Both channels of a frame share one factor.
  FadeOut fade{4, 0};
  std::vector<int16_t> first = {12000, -12000, 12000, -12000, 12000, -12000};
  ApplyFadeOut(fade, first.data(), 3, 2);
  EXPECT_EQ(first, (std::vector<int16_t>{12000, -12000, 9000, -9000, 6000, -6000}));
  std::vector<int16_t> second = {12000, -12000, 12000, -12000, 32767, -32768};
  // The same fade object must be passed again, since it holds the position: this call resumes at
  // 1/4 of 12000, which is 3000.
  ApplyFadeOut(fade, second.data(), 3, 2);
  EXPECT_EQ(second, (std::vector<int16_t>{3000, -3000, 0, 0, 0, 0}));
}

TEST(FadeOut, AFewMillisecondsAtTheMixersRateKeepEveryStepSmall) {
  FadeOut fade{44100 * kFadeOutMs / 1000, 0};
  // A constant full-level signal, so any difference between neighbours comes from the fade alone.
  // The buffer must outlast the fade for its last sample to be silent.
  std::vector<int16_t> tone(1024, 32767);
  ApplyFadeOut(fade, tone.data(), 1024, 1);
  int largestStep = 0;
  for (size_t i = 1; i < tone.size(); ++i)
    largestStep = std::max(largestStep, std::abs(tone[i] - tone[i - 1]));
  // The extra 1 allows for rounding to whole sample values.
  EXPECT_LE(largestStep, 32767 / fade.lengthFrames + 1);
  EXPECT_EQ(tone.back(), 0);
}

// Both edges are inclusive: columns 425 to 580 and rows 0 to 27, in game pixels. The fullscreen
// click test relies on the same corners.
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
