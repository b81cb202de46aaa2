#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/key_table.h"
#include "editor/check_levels.h"
#include "editor/editor_window.h"
#include "editor/instant_checker.h"
#include "editor/scratch_folder.h"
#include "game/cell_codes.h"
#include "platform/headless_host.h"

namespace kv {
namespace {

constexpr int kKeyDelete = 46;

// A checker whose verdict comes when the test says, as a thread's would at any frame.
class HeldChecker final : public LevelChecker {
 public:
  void Start(const LevelPack& pack) override { started.push_back(pack); }
  std::optional<SolvedLevel> Poll() override { return std::exchange(verdict, std::nullopt); }

  std::vector<LevelPack> started;
  std::optional<SolvedLevel> verdict;
};

SolvedLevel NoWay() {
  SolvedLevel solved;
  solved.walkthrough.stop = Walkthrough::Stop::kNoWay;
  return solved;
}

// The editor on a one-level pack, without DATA: the rules, the search and the editor work all
// the same without pictures.
class EditorCheckTest : public ::testing::Test {
 protected:
  void Open(const LevelPack& pack) {
    // A seed other than the solver's: a walkthrough is watched from the solver's own.
    host.SetClockSeed(987654);
    window = std::make_unique<EditorWindow>(host, folder.Path(), folder.Path() / "pack.kvl", pack);
    window->Start();
  }

  void Frame() {
    host.AdvanceMs(55);
    window->ThreadedTimer1Timer();
  }

  // Runs frames while the walkthrough plays, at most `limit`; how many ran.
  int WatchToTheEnd(int limit) {
    int frames = 0;
    for (; frames < limit && window->Watching(); ++frames) Frame();
    return frames;
  }

  const std::string& Message() const { return window->Screen().message; }

  ScratchFolder folder;
  HeadlessHost host;
  std::unique_ptr<EditorWindow> window;
};

// V judges the shown level, the verdict says how long and how many moves, and G plays the
// walkthrough, which reaches the exit and brings the editor back as it was.
TEST_F(EditorCheckTest, CheckThenWatchTheWalkthroughToTheExit) {
  Open(testing::ShortWalk());
  window->UseChecker(std::make_unique<InstantChecker>(folder.Path()));
  window->FormKeyDown('V');
  EXPECT_TRUE(window->Checking());
  Frame();
  EXPECT_FALSE(window->Checking());
  // Two steps right: the intro, two walks and the exit's animation, a second in all.
  EXPECT_EQ(Message(), "solvable in 1 second, 2 moves");
  EXPECT_TRUE(window->Screen().watchable);
  window->FormKeyDown('G');
  ASSERT_TRUE(window->Watching());
  const int frames = WatchToTheEnd(2000);
  EXPECT_FALSE(window->Watching()) << "the walkthrough did not end in " << frames << " frames";
  EXPECT_EQ(Message(), "THE WALKTHROUGH REACHED THE EXIT");
  EXPECT_EQ(window->Editor().Pack(), testing::ShortWalk());
  EXPECT_FALSE(window->Playing());
}

// Where a teleporter sends the figure is drawn from the game's generator: the watched game
// draws as the searched one did only when it begins as the search's game began. The exit is
// on an island that only the teleporter reaches.
TEST_F(EditorCheckTest, AWalkthroughThroughATeleporterIsWatchedAsFound) {
  LevelPack pack = testing::CheckedPack(
      {{{2, 1}, kTeleporter}, {{6, 6}, kPlainFloor}, {{7, 6}, kPlainFloor}, {{8, 6}, kExit}});
  // Many more cells to land on than the island's two.
  for (int column = 1; column <= kGridSize; ++column)
    for (int row = 2; row <= 3; ++row) pack.Levels[0].FloorLayer.At(column, row) = kPlainFloor;
  Open(pack);
  window->UseChecker(std::make_unique<InstantChecker>(folder.Path()));
  window->FormKeyDown('V');
  Frame();
  ASSERT_TRUE(window->Screen().watchable) << Message();
  // Twice: a second watch begins afresh, as the first did.
  for (int watch = 0; watch < 2; ++watch) {
    window->FormKeyDown('G');
    ASSERT_TRUE(window->Watching());
    WatchToTheEnd(4000);
    EXPECT_EQ(Message(), "THE WALKTHROUGH REACHED THE EXIT") << "watch " << watch;
  }
}

// While the solver searches, the editor goes on: its frames are drawn and it takes edits. A
// verdict that comes after the level changed is dropped; one that comes when the change was
// undone again speaks of the level shown, and is kept.
TEST_F(EditorCheckTest, AVerdictOnAChangedLevelIsDropped) {
  Open(testing::ShortWalk());
  auto held = std::make_unique<HeldChecker>();
  HeldChecker& checker = *held;
  window->UseChecker(std::move(held));
  SolvedLevel found;
  found.walkthrough.found = true;
  found.walkthrough.stop = Walkthrough::Stop::kFound;
  found.walkthrough.completionFrame = 100;
  found.walkthrough.holds = {{30, kKeyRight}, {40, kKeyRight}};

  window->FormKeyDown('V');
  ASSERT_EQ(checker.started.size(), 1u);
  EXPECT_EQ(checker.started[0], testing::ShortWalk());
  const int repaints = host.RepaintCount();
  for (int frame = 0; frame < 10; ++frame) Frame();
  EXPECT_TRUE(window->Checking());
  EXPECT_GE(host.RepaintCount(), repaints + 10) << "the screen froze while checking";

  window->FormKeyDown(kKeyDown);
  window->FormKeyDown(kKeySpace);  // plain floor on (1, 2)
  checker.verdict = found;
  Frame();
  EXPECT_FALSE(window->Checking());
  EXPECT_EQ(Message(), "THE LEVEL CHANGED WHILE IT WAS CHECKED. V CHECKS IT AGAIN");
  EXPECT_FALSE(window->Screen().watchable);
  window->FormKeyDown('G');
  EXPECT_FALSE(window->Watching());

  window->FormKeyDown('V');
  window->FormKeyDown(kKeyDelete);  // the floor goes again, and comes back: as checked
  window->FormKeyDown('Z');
  checker.verdict = found;
  Frame();
  EXPECT_EQ(Message(), "solvable in 6 seconds, 2 moves");
  EXPECT_TRUE(window->Screen().watchable);
  // A later change hides the walkthrough, its undo brings it back.
  window->FormKeyDown(kKeyDelete);
  Frame();
  EXPECT_FALSE(window->Screen().watchable);
  window->FormKeyDown('Z');
  Frame();
  EXPECT_TRUE(window->Screen().watchable);
}

// Without a way there is nothing to watch; a level the game cannot load is not checked; a
// window without a checker says so; a click on the button checks as V does.
TEST_F(EditorCheckTest, WhyNotAndTheOtherWaysIn) {
  Open(testing::ShortWalk());
  window->FormKeyDown('V');
  EXPECT_EQ(Message(), "THERE IS NO CHECK HERE");

  auto held = std::make_unique<HeldChecker>();
  HeldChecker& checker = *held;
  window->UseChecker(std::move(held));
  window->ScreenMouseDown(kCheckZone.x + 10, kCheckZone.y + 10);
  window->ScreenMouseUp(kCheckZone.x + 10, kCheckZone.y + 10);
  ASSERT_EQ(checker.started.size(), 1u);
  checker.verdict = NoWay();
  Frame();
  EXPECT_EQ(Message(), "not solvable. every way falls or runs out of time");
  window->FormKeyDown('G');
  EXPECT_FALSE(window->Watching());
  EXPECT_EQ(Message(), "V CHECKS THE LEVEL, THEN G WATCHES ITS WALKTHROUGH");

  window->FormKeyDown(kKeyDelete);  // the start goes
  window->FormKeyDown('V');
  EXPECT_EQ(checker.started.size(), 1u);
  EXPECT_FALSE(window->Checking());
  EXPECT_NE(Message().find("CANNOT CHECK. level 1 has no start marker"), std::string::npos)
      << Message();
}

// Escape ends a walkthrough being watched; the editor is back and can watch it again.
TEST_F(EditorCheckTest, EscapeStopsWatching) {
  Open(testing::ShortWalk());
  window->UseChecker(std::make_unique<InstantChecker>(folder.Path()));
  window->FormKeyDown('V');
  Frame();
  window->FormKeyDown('G');
  for (int frame = 0; frame < 5; ++frame) Frame();
  ASSERT_TRUE(window->Watching());
  window->FormKeyDown(kKeyEscape);
  EXPECT_FALSE(window->Watching());
  EXPECT_FALSE(host.Terminated());
  EXPECT_EQ(Message(), "WATCHING STOPPED");
  window->FormKeyDown('G');
  EXPECT_TRUE(window->Watching());
}

}  // namespace
}  // namespace kv
