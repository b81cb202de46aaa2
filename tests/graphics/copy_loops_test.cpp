#include "graphics/copy_loops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace kv {
namespace {

using CopyLoop = void (*)(const Bitmap&, int, int, int, int, Bitmap&, int, int);

enum class Squares { kAll, kEven, kOdd };

// One of the eight plain loops and the rule it must follow.
struct LoopCase {
  const char* Name;
  CopyLoop Loop;
  bool SkipsZero;  // source pixels of colour 0 leave the target alone
  Squares Where;   // target squares written, by the target's x + y
  bool Shadow;     // writes 0 instead of the source value
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.Name; }

const LoopCase kLoops[] = {
    {"CopyBlock", CopyBlock, false, Squares::kAll, false},
    {"CopyTransparent", CopyTransparent, true, Squares::kAll, false},
    {"CopyEven", CopyEven, false, Squares::kEven, false},
    {"CopyOdd", CopyOdd, false, Squares::kOdd, false},
    {"CopyTransparentEven", CopyTransparentEven, true, Squares::kEven, false},
    {"CopyTransparentOdd", CopyTransparentOdd, true, Squares::kOdd, false},
    {"CopyShadowEven", CopyShadowEven, true, Squares::kEven, true},
    {"CopyShadowOdd", CopyShadowOdd, true, Squares::kOdd, true},
};

constexpr uint8_t kTargetColour = 250;

// Every fifth pixel is 0 (transparent); the others are distinct non-zero colours.
Bitmap MixedSource() {
  Bitmap source(64, 48);
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x)
      source.Row(y)[x] = static_cast<uint8_t>((x + 2 * y) % 5 == 0 ? 0 : 1 + (x * 3 + y * 7) % 240);
  return source;
}

Bitmap Filled(int width, int height, uint8_t colour) {
  Bitmap picture(width, height);
  FillBox(picture, 0, 0, width, height, colour);
  return picture;
}

bool OnSquare(Squares where, int x, int y) {
  if (where == Squares::kAll) return true;
  return ((x + y) % 2 == 0) == (where == Squares::kEven);
}

struct Placement {
  int SrcX, SrcY, Width, Height, DstX, DstY;
};

// Source and target corners of both parities relative to each other, so that a loop taking
// the parity from the source instead of the target is caught.
const Placement kPlacements[] = {
    {3, 5, 17, 11, 20, 31},    // source corner even, target corner odd
    {3, 5, 17, 11, 21, 31},    // both even
    {0, 0, 64, 48, 576, 352},  // the whole source into the target's bottom right corner
    {10, 7, 1, 1, 0, 0},       // one pixel
};

class PlainLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(PlainLoops, WriteExactlyThePixelsTheirRuleSays) {
  const LoopCase& loop = GetParam();
  const Bitmap source = MixedSource();
  for (const Placement& p : kPlacements) {
    Bitmap target = Filled(kScreenWidth, kScreenHeight, kTargetColour);
    loop.Loop(source, p.SrcX, p.SrcY, p.Width, p.Height, target, p.DstX, p.DstY);
    int wrong = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        uint8_t expected = kTargetColour;
        const int c = x - p.DstX, r = y - p.DstY;
        if (c >= 0 && c < p.Width && r >= 0 && r < p.Height) {
          const uint8_t s = source.Row(p.SrcY + r)[p.SrcX + c];
          if (!(loop.SkipsZero && s == 0) && OnSquare(loop.Where, x, y))
            expected = loop.Shadow ? 0 : s;
        }
        if (target.Row(y)[x] != expected && ++wrong <= 3)
          ADD_FAILURE() << "at " << x << ", " << y << " from (" << p.SrcX << ", " << p.SrcY
                        << ") to (" << p.DstX << ", " << p.DstY << ")";
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

// Whatever lies under it, a block of colour 0 copied by a loop that skips colour 0 changes
// nothing: a shadow of an empty shape is no shadow.
class TransparentLoops : public ::testing::TestWithParam<LoopCase> {};

TEST_P(TransparentLoops, AllZeroSourceChangesNothing) {
  const LoopCase& loop = GetParam();
  const Bitmap source = Filled(32, 32, 0);
  Bitmap target = MixedSource();
  const Bitmap before = target;
  loop.Loop(source, 0, 0, 32, 32, target, 7, 3);
  loop.Loop(source, 0, 0, 32, 32, target, 8, 3);
  EXPECT_TRUE(std::equal(before.Pixels(), before.Pixels() + 64 * 48, target.Pixels()));
}

std::vector<LoopCase> SkippingZero() {
  std::vector<LoopCase> loops;
  for (const LoopCase& loop : kLoops)
    if (loop.SkipsZero) loops.push_back(loop);
  return loops;
}

std::string LoopName(const ::testing::TestParamInfo<LoopCase>& test) { return test.param.Name; }

INSTANTIATE_TEST_SUITE_P(Eight, PlainLoops, ::testing::ValuesIn(kLoops), LoopName);
INSTANTIATE_TEST_SUITE_P(SkippingZero, TransparentLoops, ::testing::ValuesIn(SkippingZero()),
                         LoopName);

TEST(CopyLoops, EvenThenOddIsTheWholeBlock) {
  const Bitmap source = MixedSource();
  for (const Placement& p : kPlacements) {
    Bitmap halves = Filled(kScreenWidth, kScreenHeight, kTargetColour);
    Bitmap whole = halves;
    CopyEven(source, p.SrcX, p.SrcY, p.Width, p.Height, halves, p.DstX, p.DstY);
    CopyOdd(source, p.SrcX, p.SrcY, p.Width, p.Height, halves, p.DstX, p.DstY);
    CopyBlock(source, p.SrcX, p.SrcY, p.Width, p.Height, whole, p.DstX, p.DstY);
    EXPECT_TRUE(
        std::equal(whole.Pixels(), whole.Pixels() + kScreenWidth * kScreenHeight, halves.Pixels()))
        << "to (" << p.DstX << ", " << p.DstY << ")";
  }
}

TEST(CopyLoops, WholeScreenCopyMakesTheBuffersIdentical) {
  Bitmap screen(kScreenWidth, kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) screen.Row(y)[x] = static_cast<uint8_t>(x ^ (y * 3));
  Bitmap effect = Filled(kScreenWidth, kScreenHeight, kTargetColour);
  CopyBlock(screen, 0, 0, kScreenWidth, kScreenHeight, effect, 0, 0);
  EXPECT_TRUE(
      std::equal(screen.Pixels(), screen.Pixels() + kScreenWidth * kScreenHeight, effect.Pixels()));
}

}  // namespace
}  // namespace kv
