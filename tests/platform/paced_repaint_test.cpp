#include "platform/sdl/paced_repaint.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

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

}  // namespace
}  // namespace kv
