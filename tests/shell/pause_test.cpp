#include "shell/pause.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/levels.h"
#include "game/machinery.h"
#include "game/play_state.h"
#include "platform/headless_host.h"
#include "shell/run_frame.h"

namespace kv {
namespace {

constexpr int kBlock = 20;
constexpr int kKeyA = 65;
constexpr int kKeyEscape = 27;
constexpr uint8_t kGlyphColour = 222;
constexpr uint8_t kFramePieceColour = 111;
const char kMessage[] = "Press Space To Continue";

using Block = std::pair<int, int>;  // column 0..31, row 0..19

bool InOuterRing(Block b) {
  return b.first == 0 || b.first == 31 || b.second == 0 || b.second == 19;
}
// The message box and its 20-pixel margin.
bool InBoxArea(Block b) { return b.first >= 4 && b.first <= 27 && b.second >= 7 && b.second <= 12; }

// The box (100, 160) 440 x 80 with the dark outline drawn one pixel right of and below it.
bool InMessageBox(int x, int y) { return x >= 100 && x <= 540 && y >= 160 && y <= 240; }

// Every block is striped in its own two colours (16 and up, never an outline colour).
void PaintBlocks(Bitmap& screen) {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      screen.Row(y)[x] =
          static_cast<uint8_t>((x + y) % 2 == 0 ? 16 + (x / kBlock) * 7 : 16 + (y / kBlock) * 11);
}

std::vector<uint8_t> Interior(const Bitmap& picture, Block b) {
  std::vector<uint8_t> pixels;
  for (int y = 1; y < kBlock - 1; ++y)
    for (int x = 1; x < kBlock - 1; ++x)
      pixels.push_back(picture.Row(b.second * kBlock + y)[b.first * kBlock + x]);
  return pixels;
}

bool SameBlock(const Bitmap& a, const Bitmap& b, Block block) {
  for (int y = 0; y < kBlock; ++y)
    for (int x = 0; x < kBlock; ++x)
      if (a.Row(block.second * kBlock + y)[block.first * kBlock + x] !=
          b.Row(block.second * kBlock + y)[block.first * kBlock + x])
        return false;
  return true;
}

bool OutlinedInBaseColours(const Bitmap& picture, Block b) {
  for (int i = 0; i < kBlock; ++i) {
    for (auto [x, y] : {std::pair{i, 0}, {i, kBlock - 1}, {0, i}, {kBlock - 1, i}}) {
      const uint8_t c = picture.Row(b.second * kBlock + y)[b.first * kBlock + x];
      if (c < 1 || c > 7) return false;
    }
  }
  return true;
}

// The game in play on a picture of striped blocks, with a message font whose glyphs are solid.
class PauseTest : public ::testing::Test {
 protected:
  PauseTest() {
    AttachHost(machine, &host);
    game.random.Seed(2024);
    StartLevel(game);  // play needs a level, as the window's creation provides
    game.GameState = kStatePlay;
    PaintBlocks(machine.screen.ScreenBuffer);
  }

  void LoadMessageFont() {
    SpriteSheet& glyphs = machine.assets.fnt6SWB.Glyphs;
    glyphs.Picture.Resize(8, 42 * 10);
    FillBox(glyphs.Picture, 0, 0, 8, 42 * 10, kGlyphColour);
    glyphs.FrameCount = 42;
    glyphs.FrameWidth = 8;
    glyphs.FrameHeight = 10;
    glyphs.DrawMode = kDrawNormal;
    glyphs.Loaded = true;
  }

  // The frame piece over block (2, 2), where the scrambling may put other blocks.
  void LoadFramePiece() {
    SpriteSheet& piece = machine.assets.frUp3;
    piece.Picture.Resize(kBlock, kBlock);
    FillBox(piece.Picture, 0, 0, kBlock, kBlock, kFramePieceColour);
    piece.FrameCount = 1;
    piece.FrameWidth = kBlock;
    piece.FrameHeight = kBlock;
    piece.OffsetX = 2 * kBlock;
    piece.OffsetY = 2 * kBlock;
    piece.DrawMode = kDrawNormal;
    piece.Loaded = true;
  }

  void Press(int key) { game.keys.SetKeyDown(key); }

  // The blocks of the pairs a paused frame must accept, replayed from a copy of the generator
  // as it stood before the frame; checks that the frame drew exactly those numbers.
  std::set<Block> ReplayPairs(Random replay) {
    std::set<Block> blocks;
    for (int accepted = 0; accepted < 10;) {
      const Block a{replay.Next(32), replay.Next(20)};
      const Block b{replay.Next(32), replay.Next(20)};
      if (InOuterRing(a) || InOuterRing(b) || InBoxArea(a) || InBoxArea(b)) continue;
      ++accepted;
      blocks.insert(a);
      blocks.insert(b);
      replay.Next(7);  // the two outline colours
      replay.Next(7);
    }
    EXPECT_EQ(replay.State(), game.random.State()) << "the frame did not accept 10 pairs";
    return blocks;
  }

  HeadlessHost host;
  PlayState game;
  Machinery machine;
};

TEST_F(PauseTest, PEntersThePauseInPlayAndIsConsumed) {
  Press(kKeyP);
  RunFrame(game, machine);
  EXPECT_TRUE(game.Paused);
  EXPECT_FALSE(game.keys.AnyKeyDown());
  EXPECT_EQ(game.FrameTicks, 0);
  EXPECT_EQ(host.RepaintCount(), 1);
}

class PauseOutsidePlay : public PauseTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(PauseOutsidePlay, PDoesNothing) {
  game.GameState = GetParam();
  const Bitmap before = machine.screen.EffectBuffer;
  Press(kKeyP);
  EXPECT_FALSE(UpdatePause(game, machine));
  EXPECT_FALSE(game.Paused);
  EXPECT_TRUE(game.keys.IsKeyDown(kKeyP));
  EnterPause(game, machine);  // as losing the focus would
  EXPECT_FALSE(game.Paused);
  EXPECT_TRUE(game.keys.IsKeyDown(kKeyP));
  EXPECT_TRUE(SameBlock(before, machine.screen.EffectBuffer, {5, 5}));
}

INSTANTIATE_TEST_SUITE_P(States, PauseOutsidePlay,
                         ::testing::Values(kStateLevelIntro, kStateMenu, kStateBestPlayers,
                                           kStateStory, kStateNameEntry, kStateStartPage));

TEST_F(PauseTest, PWhilePausedKeepsThePause) {
  Press(kKeyP);
  RunFrame(game, machine);
  for (int frame = 0; frame < 3; ++frame) {
    Press(kKeyP);
    RunFrame(game, machine);
    EXPECT_TRUE(game.Paused);
    EXPECT_FALSE(game.keys.AnyKeyDown());
  }
  EXPECT_EQ(game.FrameTicks, 0);
  EXPECT_EQ(game.LevelTicks, 0);
}

class PauseEndingKey : public PauseTest, public ::testing::WithParamInterface<int> {};

// Any key but P ends the pause and is consumed; that frame runs normally.
TEST_P(PauseEndingKey, EndsThePauseAndTheFrameRunsNormally) {
  game.FrameTicks = 100;
  game.LevelTicks = 200;
  EnterPause(game, machine);
  RunFrame(game, machine);
  RunFrame(game, machine);
  ASSERT_EQ(game.FrameTicks, 100);
  const int repaints = host.RepaintCount();
  Press(GetParam());
  RunFrame(game, machine);
  EXPECT_FALSE(game.Paused);
  EXPECT_FALSE(game.keys.AnyKeyDown());
  EXPECT_EQ(game.FrameTicks, 101);
  EXPECT_EQ(game.LevelTicks, 201);
  EXPECT_EQ(host.RepaintCount() - repaints, 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, PauseEndingKey,
                         ::testing::Values(kKeySpace, kKeyA, kKeyEnter, kKeyEscape, kKeyLeft,
                                           kKeyE));

TEST_F(PauseTest, TheClockStandsStillAndEachPausedFrameRepaintsOnce) {
  game.FrameTicks = 65535;
  game.LevelTicks = 7;
  EnterPause(game, machine);
  for (int frame = 1; frame <= 5; ++frame) {
    RunFrame(game, machine);
    EXPECT_EQ(host.RepaintCount(), frame);
  }
  EXPECT_EQ(game.FrameTicks, 65535);
  EXPECT_EQ(game.LevelTicks, 7);
}

// Each paused frame moves the contents of exactly the 10 accepted pairs of blocks, outlined,
// and keeps the moved blocks for the next frame; the outer ring, the box and its margin are
// never swapped.
TEST_F(PauseTest, EachFrameSwapsTenPairsOutsideTheBoxAndTheRing) {
  const Bitmap original = machine.screen.ScreenBuffer;
  Press(kKeyP);
  for (int frame = 0; frame < 4; ++frame) {
    const Bitmap before = machine.screen.ScreenBuffer;
    const Random generator = game.random;
    RunFrame(game, machine);
    ASSERT_TRUE(game.Paused);
    // The effect buffer held the screen as it stood when the frame began.
    const Bitmap& source = frame == 0 ? original : before;
    const Bitmap& screen = machine.screen.ScreenBuffer;
    const std::set<Block> swapped = ReplayPairs(generator);
    std::set<std::vector<uint8_t>> interiors;
    for (int row = 0; row < 20; ++row)
      for (int column = 0; column < 32; ++column) interiors.insert(Interior(source, {column, row}));
    for (int row = 0; row < 20; ++row) {
      for (int column = 0; column < 32; ++column) {
        const Block block{column, row};
        if (InBoxArea(block)) continue;
        if (swapped.count(block) == 0) {
          EXPECT_TRUE(SameBlock(screen, source, block)) << column << ", " << row;
          continue;
        }
        EXPECT_TRUE(OutlinedInBaseColours(screen, block)) << column << ", " << row;
        EXPECT_EQ(interiors.count(Interior(screen, block)), 1u) << column << ", " << row;
        EXPECT_TRUE(SameBlock(screen, machine.screen.EffectBuffer, block)) << column << ", " << row;
      }
    }
    // The margin around the box keeps the snapshot.
    for (int y = 140; y < 260; ++y)
      for (int x = 80; x < 560; ++x)
        if (!InMessageBox(x, y)) {
          ASSERT_EQ(screen.Row(y)[x], original.Row(y)[x]) << x << ", " << y;
        }
  }
}

// The box darkens the snapshot under it, is outlined twice, carries the message, and the frame
// piece is drawn again in every paused frame, even where blocks are swapped under it.
TEST_F(PauseTest, BoxTextAndFramePieceAreDrawnInEveryPausedFrame) {
  LoadMessageFont();
  LoadFramePiece();
  const Bitmap original = machine.screen.ScreenBuffer;
  const int textWidth = static_cast<int>(sizeof kMessage - 1) * 9;
  const int textLeft = 320 - textWidth / 2;
  auto inText = [&](int x, int y) {
    return x >= textLeft && x < textLeft + textWidth && y >= 193 && y < 203;
  };
  EnterPause(game, machine);
  for (int frame = 0; frame < 6; ++frame) {
    RunFrame(game, machine);
    const Bitmap& screen = machine.screen.ScreenBuffer;
    for (int x = 100; x <= 539; ++x) {
      EXPECT_EQ(screen.Row(160)[x], 7);
      EXPECT_EQ(screen.Row(239)[x], 7);
      EXPECT_EQ(screen.Row(240)[x + 1], 0);
    }
    for (int y = 160; y <= 239; ++y) {
      EXPECT_EQ(screen.Row(y)[100], 7);
      EXPECT_EQ(screen.Row(y)[539], 7);
      EXPECT_EQ(screen.Row(y + 1)[540], 0);
    }
    int glyphPixels = 0;
    for (int y = 162; y <= 238; ++y) {
      for (int x = 102; x <= 538; ++x) {
        if (inText(x, y) && (x - textLeft) % 9 != 8) {
          ++glyphPixels;
          ASSERT_EQ(screen.Row(y)[x], kGlyphColour) << x << ", " << y;
        } else {
          ASSERT_EQ(screen.Row(y)[x], (x + y) % 2 == 1 ? 0 : original.Row(y)[x]) << x << ", " << y;
        }
      }
    }
    EXPECT_EQ(glyphPixels, 23 * 8 * 10);
    for (int y = 40; y < 60; ++y)
      for (int x = 40; x < 60; ++x) ASSERT_EQ(screen.Row(y)[x], kFramePieceColour);
  }
}

}  // namespace
}  // namespace kv
