#include "tools/runner/monkey.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "game/machinery.h"
#include "game/play_state.h"
#include "screens/menu.h"
#include "support/temp_folder.h"
#include "tools/runner/game_invariants.h"
#include "tools/runner/low_table.h"

namespace kv {
namespace {

struct Breach {
  const char* name;  // what the report must name
  std::function<void(PlayState&, SoundLog&)> damage;
};

void PrintTo(const Breach& breach, std::ostream* os) { *os << breach.name; }

class BrokenRule : public ::testing::TestWithParam<Breach> {};

// Each rule, broken alone in an otherwise healthy game, is reported by its name.
TEST_P(BrokenRule, IsReportedByName) {
  PlayState game;
  SoundLog log;
  GameInvariants healthy;
  EXPECT_EQ(healthy.AfterFrame(game, &log), "");
  GetParam().damage(game, log);
  GameInvariants invariants;
  invariants.BeforeFrame(game);
  const std::string breach = invariants.AfterFrame(game, &log);
  EXPECT_NE(breach.find(GetParam().name), std::string::npos) << breach;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenRule,
    ::testing::Values(
        Breach{"GameState", [](PlayState& g, SoundLog&) { g.GameState = 7; }},
        Breach{"Lives", [](PlayState& g, SoundLog&) { g.progress.Lives = 11; }},
        Breach{"Bubbles", [](PlayState& g, SoundLog&) { g.progress.Bubbles = -1; }},
        Breach{"Player.ToCol", [](PlayState& g, SoundLog&) { g.player.ToCol = 11; }},
        Breach{"Player.FromRow", [](PlayState& g, SoundLog&) { g.player.FromRow = 0; }},
        Breach{"FloorLayer(10,3)",
               [](PlayState& g, SoundLog&) { g.grid.FloorLayer.At(10, 3) = 12; }},
        Breach{"ItemLayer(1,10)", [](PlayState& g, SoundLog&) { g.grid.ItemLayer.At(1, 10) = -1; }},
        Breach{"GameProgress.Level",
               [](PlayState& g, SoundLog&) {
                 g.GameState = kStatePlay;
                 g.progress.Level = 12;
               }},
        Breach{"sound id of PlayIfIdle",
               [](PlayState&, SoundLog& log) {
                 log.requests.push_back({0, "PlayIfIdle", 33, false});
               }},
        // The menu shows Crack Level highlighted: a level outside 1..11 is a breach from then on.
        Breach{"ChosenLevel",
               [](PlayState& g, SoundLog&) {
                 g.GameState = kStateMenu;
                 g.MenuSelection = kMenuCrackLevel;
                 g.MouseX = -1;
                 g.ChosenLevel = 42;
               }}),
    [](const ::testing::TestParamInfo<Breach>& param) {
      std::string name;
      for (char c : std::string(param.param.name))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

// A chosen level read from the file may be anything until the menu has shown Crack Level.
TEST(GameInvariants, AStoredChosenLevelIsLeftAloneUntilTheMenuShowsCrackLevel) {
  PlayState game;
  game.ChosenLevel = 42;
  game.GameState = kStateMenu;
  game.MenuSelection = kMenuCrackLevel;
  game.MouseX = 300;  // the pointer may select another item in this frame
  GameInvariants invariants;
  invariants.BeforeFrame(game);
  EXPECT_EQ(invariants.AfterFrame(game, nullptr), "");
}

// The monkey against fresh folders without DATA (the run rewrites the best-players file): a seed
// repeats its run, another seed makes another.
TEST(RunMonkey, ASeedRepeatsItsRun) {
  auto run = [](uint32_t seed) {
    testing::TempFolder folder;
    const MonkeyResult result = RunMonkey({folder.Path(), seed, 3000});
    EXPECT_TRUE(result.ok) << result.breach;
    EXPECT_EQ(result.framesRun, 3000);
    return result.framesInState;
  };
  EXPECT_EQ(run(4), run(4));
  EXPECT_NE(run(4), run(5));
}

// From a table that every result beats, ended games go on to name entry, which the monkey then
// types into and leaves like any other screen.
TEST(RunMonkey, ALowTableSendsEndedGamesToNameEntry) {
  testing::TempFolder folder;
  ASSERT_TRUE(WriteLowBestPlayersTable(folder.Path()).Written());
  const MonkeyResult result = RunMonkey({folder.Path(), 4, 20000});
  EXPECT_TRUE(result.ok) << result.breach;
  EXPECT_GT(result.nameEntries, 0);
  EXPECT_GT(result.framesInState[kStateNameEntry - kStateTitle], 0);
}

}  // namespace
}  // namespace kv
