/*
 * Checks that a recorded frame notices a changed play state or picture, names what changed, and
 * survives being written to a golden file and read back. FrameOf turns a PlayState into a frame
 * holding its hash and its dump; DescribeDifference compares two such frames, and FormatGoldenFile
 * and ParseGoldenFile carry a list of them through text.
 */
#include "tools/runner/golden_trace.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace kv {
namespace {

// The picture hash is the same 7 for every frame, so two frames with the same number differ by
// their play state alone unless a test sets pictureHash itself.
GoldenFrame FrameOf(const PlayState& game, int64_t frame = 50) {
  return {frame, PlayStateHash(game), 7, PlayStateDump(game)};
}

// One change to a record and the name the difference must give it.
struct FieldChange {
  // Also becomes the test's name suffix, so it must be unique and made of characters GoogleTest
  // accepts there.
  std::string name;
  // Runs on a default PlayState and must leave a value other than the default, or the hashes stay
  // equal and the test stops.
  std::function<void(PlayState&)> change;
};

class EveryField : public ::testing::TestWithParam<FieldChange> {};

TEST_P(EveryField, MovesTheHashAndIsNamedInTheDifference) {
  const PlayState before;
  PlayState after;
  GetParam().change(after);
  ASSERT_NE(PlayStateHash(before), PlayStateHash(after));
  const std::string difference = DescribeDifference(FrameOf(before), FrameOf(after));
  // Searching back from position 0 can match only at the start. This check also rules out an empty
  // difference, which the next one would let through: size() - 1 then wraps round to npos.
  EXPECT_EQ(difference.rfind(GetParam().name + ": recorded ", 0), 0u) << difference;
  // Only the changed record is named.
  EXPECT_EQ(difference.find('\n'), difference.size() - 1) << difference;
}

INSTANTIATE_TEST_SUITE_P(
    Records, EveryField,
    ::testing::Values(
        FieldChange{"Random", [](PlayState& s) { s.random.Seed(5); }},
        FieldChange{"Paused", [](PlayState& s) { s.Paused = true; }},
        FieldChange{"Keys", [](PlayState& s) { s.keys.SetKeyDown(kKeyLeft); }},
        FieldChange{"Score", [](PlayState& s) { s.progress.Score = 100; }},
        FieldChange{"CheckpointLevel", [](PlayState& s) { s.progress.CheckpointLevel = 3; }},
        FieldChange{"FloorLayer", [](PlayState& s) { s.grid.FloorLayer.At(10, 10) = 4; }},
        FieldChange{"ItemLayer", [](PlayState& s) { s.grid.ItemLayer.At(1, 1) = 2; }},
        FieldChange{"LevelName", [](PlayState& s) { s.grid.LevelName = "two words"; }},
        FieldChange{"OutgoingItemLayer", [](PlayState& s) { s.outgoing.ItemLayer.At(3, 4) = 1; }},
        FieldChange{"OutgoingFloorStyle", [](PlayState& s) { s.outgoing.FloorStyle = 2; }},
        FieldChange{"Motion", [](PlayState& s) { s.player.Motion = kFalling; }},
        FieldChange{"Stars", [](PlayState& s) { s.stars[kStarCount - 1].Speed = 9; }},
        FieldChange{"TileFrames", [](PlayState& s) { s.TileFrames[11] = 3; }},
        FieldChange{"IntroOffset", [](PlayState& s) { s.IntroOffset = 40; }},
        FieldChange{"BestPlayers", [](PlayState& s) { s.bestPlayers.Slot(10).Name = "Ann"; }},
        FieldChange{"SoundEnabled", [](PlayState& s) { s.SoundEnabled = 1; }}),
    [](const auto& param) { return param.param.name; });

TEST(GoldenTrace, TablesAreHashedCellByCellNotAsASum) {
  // Two cells swapped keep every sum and count: the layer's hash still moves.
  PlayState a;
  PlayState b;
  // A plain sum over the cells would be 5 in both states; only the position differs.
  a.grid.ItemLayer.At(1, 1) = 5;
  b.grid.ItemLayer.At(2, 1) = 5;
  EXPECT_NE(PlayStateHash(a), PlayStateHash(b));
  EXPECT_NE(PlayStateDump(a), PlayStateDump(b));
}

TEST(GoldenTrace, AFileReadsBackAsWritten) {
  PlayState game;
  // A space and '=' also separate the fields of a frame line, so the name comes back whole only if
  // the writer and the reader agree on how to escape them.
  game.grid.LevelName = "a name = 100% odd\t";
  std::vector<GoldenFrame> frames = {FrameOf(game, 50), FrameOf(PlayState{}, 73)};
  // The top bit is set, so the value does not fit a signed 64-bit integer.
  frames[1].pictureHash = 0xFEDCBA9876543210ull;
  std::istringstream in(FormatGoldenFile("two lines\nof comment", frames));
  const GoldenTrace read = ParseGoldenFile(in);
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.frames, frames);
}

TEST(GoldenTrace, ABadLineIsNamed) {
  const std::string good = "50 state=0123456789abcdef picture=0123456789abcdef GameState=0\n";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"# c\nfifty state=0123456789abcdef picture=0123456789abcdef\n", "line 2"},
      {"50 state=0123 picture=0123456789abcdef\n", "line 1"},
      {"50 picture=0123456789abcdef state=0123456789abcdef\n", "line 1"},
      {"50 state=0123456789abcdeg picture=0123456789abcdef\n", "line 1"},
      {good + good, "line 2"},  // frames must go forwards
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    EXPECT_EQ(ParseGoldenFile(in).error.rfind(c.error + ":", 0), 0u) << c.text;
  }
}

TEST(GoldenTrace, APictureAloneIsNamedAsThePicture) {
  const PlayState game;
  GoldenFrame recorded = FrameOf(game);
  GoldenFrame replayed = recorded;
  // The state hash and dump stay as copied, leaving the picture as the one thing to name.
  replayed.pictureHash = PictureHash(std::vector<uint32_t>{1, 2});
  EXPECT_EQ(DescribeDifference(recorded, replayed).rfind("picture: recorded #", 0), 0u);
  EXPECT_NE(PictureHash(std::vector<uint32_t>{1, 2}), PictureHash(std::vector<uint32_t>{2, 1}));
  EXPECT_EQ(DescribeDifference(recorded, recorded), "");
}

}  // namespace
}  // namespace kv
