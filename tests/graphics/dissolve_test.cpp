/*
 * Checks the dissolve from one picture to another by recording what the host is shown at each
 * repaint and comparing it with the source and with the old target. The fixture builds the cell
 * order with InitDissolveOrder and connects the host before a test calls Dissolve. It also gives
 * source and target different values at each position, so a copied pixel can be told from an
 * untouched one. Tests that need the old picture copy it first, because Dissolve overwrites
 * target.
 */
#include "graphics/dissolve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless_host.h"

namespace kv {
namespace {

constexpr int kPixels = kScreenWidth * kScreenHeight;

// Keeps every picture it is asked to show, as palette indices.
class RecordingHost : public HeadlessHost {
 public:
  void Repaint(const uint8_t* pixels, int width, int height, const uint32_t* palette,
               bool paced) override {
    // The base class still has to see the call: the tests read RepaintCount and PacedRepaintCount,
    // and this class keeps no counts of its own.
    HeadlessHost::Repaint(pixels, width, height, palette, paced);
    // Copies the pixels, since the caller owns the buffer and goes on drawing into it; a stored
    // pointer would show later states.
    shown.emplace_back(pixels, pixels + static_cast<size_t>(width) * height);
  }
  std::vector<std::vector<uint8_t>> shown;
};

// The generator is default constructed and not seeded, so two calls start from the same state and
// can be compared.
std::vector<int32_t> FreshOrder() {
  Screen screen;
  Random random;
  InitDissolveOrder(screen, random);
  return screen.DissolveOrder;
}

TEST(DissolveOrder, IsAPermutationWithoutFixedPoints) {
  const std::vector<int32_t> order = FreshOrder();
  // Has to hold before the loop, which indexes order up to kDissolveCells - 1.
  ASSERT_EQ(order.size(), static_cast<size_t>(kDissolveCells));
  std::vector<bool> seen(kDissolveCells, false);
  for (int32_t i = 0; i < kDissolveCells; ++i) {
    const int32_t v = order[i];
    // The range check comes first because v is then used as an index into seen. With the right
    // size, values in range and no repeats, each cell must occur exactly once.
    ASSERT_TRUE(v >= 0 && v < kDissolveCells) << "entry " << i;
    ASSERT_FALSE(seen[v]) << v << " twice";
    seen[v] = true;
    ASSERT_NE(v, i) << "entry " << i << " kept its place";
  }
}

// Built before the generator is seeded, the order is the same in every run; it still comes from
// the generator, so a seeded one gives another.
TEST(DissolveOrder, IsTheSameFromAFreshGenerator) {
  EXPECT_EQ(FreshOrder(), FreshOrder());
  Screen screen;
  Random seeded;
  seeded.Seed(12345);
  InitDissolveOrder(screen, seeded);
  EXPECT_NE(screen.DissolveOrder, FreshOrder());
}

class DissolveTest : public ::testing::Test {
 protected:
  DissolveTest() {
    Random random;
    InitDissolveOrder(screen, random);
    screen.host = &host;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        // For example x = 60, y = 0 gives 300 % 256 = 44 in source, and flipping the top bit gives
        // 172 in target.
        const auto value = static_cast<uint8_t>((x * 5 + y * 11) % 256);
        source.Row(y)[x] = value;
        target.Row(y)[x] = static_cast<uint8_t>(value ^ 0x80);  // differs from source everywhere
      }
    }
  }

  std::vector<uint8_t> Pixels(const Bitmap& picture) const {
    return {picture.Pixels(), picture.Pixels() + kPixels};
  }

  // Declared before screen, which keeps a pointer to it, so it is destroyed after screen.
  RecordingHost host;
  Screen screen;
  Bitmap source{kScreenWidth, kScreenHeight};
  Bitmap target{kScreenWidth, kScreenHeight};
};

TEST_F(DissolveTest, CopiesEveryPixelAndRepaintsSixteenPacedTimes) {
  Dissolve(screen, source, target);
  EXPECT_EQ(Pixels(target), Pixels(source));
  EXPECT_EQ(host.RepaintCount(), 16);
  EXPECT_EQ(host.PacedRepaintCount(), 16);
  EXPECT_EQ(screen.Repaints, 16);
  // Stops here on a wrong count, because back() on an empty vector is undefined.
  ASSERT_EQ(host.shown.size(), 16u);
  EXPECT_EQ(host.shown.back(), Pixels(source));
}

TEST_F(DissolveTest, FirstRepaintShowsAQuarterPassAtEvenColumnsOfEvenRows) {
  const std::vector<uint8_t> old = Pixels(target);
  Dissolve(screen, source, target);
  ASSERT_EQ(host.shown.size(), 16u);
  const std::vector<uint8_t>& first = host.shown[0];
  int changed = 0;
  for (int i = 0; i < kPixels; ++i) {
    if (first[i] == old[i]) continue;
    ++changed;
    const int x = i % kScreenWidth, y = i / kScreenWidth;
    ASSERT_TRUE(x % 2 == 0 && y % 2 == 0) << "changed at " << x << ", " << y;
    ASSERT_EQ(first[i], source.Row(y)[x]);
  }
  // A 640 x 400 screen has 64000 blocks of 2 x 2. A pass touches one pixel in each and takes four
  // repaints, so one repaint adds 64000 / 4 = 16000.
  EXPECT_EQ(changed, 16000);  // every pixel differs, so each of the first 16000 cells shows
}

// After each whole pass one more pixel of every 2 x 2 block is new, in the order top left,
// bottom right (completing the even squares at the eighth repaint), bottom left, top right.
struct PassCase {
  int Repaint;                  // 1..16, four per pass
  bool (*IsNew)(int x, int y);  // the pixels that must show the source by then
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << "repaint " << c.Repaint; }

class DissolvePasses : public DissolveTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(DissolvePasses, ShowExactlyTheFinishedPassesPixelsNew) {
  const std::vector<uint8_t> old = Pixels(target);
  Dissolve(screen, source, target);
  ASSERT_EQ(host.shown.size(), 16u);
  // Repaint counts from 1 and shown from 0, so the case for repaint 4 reads shown[3].
  const std::vector<uint8_t>& shown = host.shown[GetParam().Repaint - 1];
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const size_t i = static_cast<size_t>(y) * kScreenWidth + x;
      const uint8_t expected = GetParam().IsNew(x, y) ? source.Row(y)[x] : old[i];
      ASSERT_EQ(shown[i], expected) << "at " << x << ", " << y;
    }
  }
}

// The predicates accumulate: each also accepts the pixels of the passes before it. Pixel (1, 0),
// the top right of its block, fails the first three and turns new only in the case for repaint 16.
INSTANTIATE_TEST_SUITE_P(
    Repaints, DissolvePasses,
    ::testing::Values(PassCase{4, [](int x, int y) { return x % 2 == 0 && y % 2 == 0; }},
                      PassCase{8, [](int x, int y) { return (x + y) % 2 == 0; }},
                      PassCase{12, [](int x, int y) { return (x + y) % 2 == 0 || x % 2 == 0; }},
                      PassCase{16, [](int, int) { return true; }}),
    [](const auto& test) { return "After" + std::to_string(test.param.Repaint); });

// The number of repaints must not depend on how many pixels really change.
TEST_F(DissolveTest, OntoAnIdenticalPictureChangesNothingButStillRepaintsSixteenTimes) {
  target = source;
  Dissolve(screen, source, target);
  EXPECT_EQ(Pixels(target), Pixels(source));
  EXPECT_EQ(host.PacedRepaintCount(), 16);
  for (const auto& picture : host.shown) EXPECT_EQ(picture, Pixels(source));
}

// Uses the order and host that the fixture put into screen; only the two buffers have to be filled
// here.
TEST_F(DissolveTest, ToScreenBringsTheEffectBufferOntoTheDrawTarget) {
  screen.EffectBuffer = source;
  screen.ScreenBuffer = target;
  DissolveToScreen(screen);
  EXPECT_EQ(Pixels(screen.ScreenBuffer), Pixels(source));
  EXPECT_EQ(host.PacedRepaintCount(), 16);
}

}  // namespace
}  // namespace kv
