#include "base/random.h"

#include <gtest/gtest.h>

#include <array>

namespace kv {
namespace {

// Saved files, dissolves, the stars and every recorded replay depend on these exact draws: a
// change of the generator must show here first.
TEST(Random, TheFirstDrawsAreFixed) {
  const struct {
    bool seeded;
    uint32_t seed;
    int32_t range;
    std::array<int32_t, 5> draws;
    uint32_t stateAfter;
  } cases[] = {
      // Unseeded: the state starts at 0, so the first step gives state 1 and a draw of 0.
      {false, 0, 1000, {0, 31, 861, 202, 272}, 1172187917u},
      {true, 1, 100, {3, 86, 20, 27, 67}, 2884733762u},
      {true,
       0xDEADBEEFu,
       1 << 30,
       {399769003, 189276247, 634363572, 612838278, 994792610},
       3979170440u},
  };
  for (const auto& c : cases) {
    Random random;
    if (c.seeded) random.Seed(c.seed);
    std::array<int32_t, 5> draws{};
    for (int32_t& draw : draws) draw = random.Next(c.range);
    EXPECT_EQ(draws, c.draws) << "seed " << c.seed;
    EXPECT_EQ(random.State(), c.stateAfter) << "seed " << c.seed;
  }
}

TEST(Random, ARangeBelowOneGivesZeroButStillSteps) {
  Random a;
  Random b;
  a.Seed(0xDEADBEEFu);
  b.Seed(0xDEADBEEFu);
  EXPECT_EQ(a.Next(0), 0);
  EXPECT_EQ(a.Next(-3), 0);
  b.Next(7);
  b.Next(7);
  // The empty draws moved the state as two real ones do.
  EXPECT_EQ(a.State(), b.State());
  EXPECT_EQ(a.Next(1 << 30), b.Next(1 << 30));
}

}  // namespace
}  // namespace kv
