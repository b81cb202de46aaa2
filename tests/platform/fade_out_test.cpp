#include "platform/sdl/fade_out.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace kv {
namespace {

// A loud stereo tone cut off: the fade takes it down in even steps, across the mixer's calls,
// and leaves silence after its end.
TEST(FadeOut, TakesTheSoundDownStepByStepAcrossCalls) {
  FadeOut fade{4, 0};
  std::vector<int16_t> first = {12000, -12000, 12000, -12000, 12000, -12000};
  ApplyFadeOut(fade, first.data(), 3, 2);
  EXPECT_EQ(first, (std::vector<int16_t>{12000, -12000, 9000, -9000, 6000, -6000}));
  std::vector<int16_t> second = {12000, -12000, 12000, -12000, 32767, -32768};
  ApplyFadeOut(fade, second.data(), 3, 2);
  EXPECT_EQ(second, (std::vector<int16_t>{3000, -3000, 0, 0, 0, 0}));
}

TEST(FadeOut, AFewMillisecondsAtTheMixersRateKeepEveryStepSmall) {
  FadeOut fade{44100 * kFadeOutMs / 1000, 0};
  std::vector<int16_t> tone(1024, 32767);
  ApplyFadeOut(fade, tone.data(), 1024, 1);
  int largestStep = 0;
  for (size_t i = 1; i < tone.size(); ++i)
    largestStep = std::max(largestStep, std::abs(tone[i] - tone[i - 1]));
  EXPECT_LE(largestStep, 32767 / fade.lengthFrames + 1);
  EXPECT_EQ(tone.back(), 0);
}

}  // namespace
}  // namespace kv
