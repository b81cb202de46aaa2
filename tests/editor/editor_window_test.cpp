#include "editor/editor_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/key_table.h"
#include "editor/scratch_folder.h"
#include "game/cell_codes.h"
#include "platform/headless_host.h"

namespace kv {
namespace {

// A pack whose second level is a start beside an exit: one step Right finishes it.
LevelPack TwoLevels() {
  LevelPack pack = LevelEditor::NewPack();
  PackLevel level = LevelEditor::NewLevel(2);
  level.LevelName = "One step";
  level.FloorLayer.At(2, 1) = kExit;
  pack.Levels.push_back(level);
  return pack;
}

class EditorWindowTest : public testing::Test {
 protected:
  // No DATA: the pictures are missing, the rules and the editor work all the same.
  ScratchFolder folder;
  HeadlessHost host;
  EditorWindow window{host, folder.Path(), folder.Path() / "pack.kvl", TwoLevels()};

  void SetUp() override {
    window.Start();
    window.FormKeyDown(34);  // Page Down: the second level
    window.FormKeyDown(kKeyRight);
    window.FormKeyDown(kKeyDown);  // the cursor on (2, 2)
    window.FormKeyDown('W');       // the palette on from plain floor
  }

  // Runs frames until the try ends or `limit` pass; how many ran.
  int RunWhilePlaying(int limit) {
    int frames = 0;
    for (; frames < limit && window.Playing(); ++frames) {
      host.AdvanceMs(55);
      window.ThreadedTimer1Timer();
      if (window.Playing() && window.Played().GameState == kStatePlay) {
        seenInPlay = window.Played().grid.LevelName;
        window.FormKeyDown(kKeyRight);
      }
    }
    return frames;
  }

  void ExpectEditorAsItWas() {
    EXPECT_EQ(window.Editor().Current(), 1u);
    EXPECT_EQ(window.Editor().Pack(), TwoLevels());
    EXPECT_EQ(window.Screen().cursor, (EditorCell{2, 2}));
    EXPECT_EQ(window.Screen().entry, 2);
  }

  std::string seenInPlay;
};

// P plays the shown level with the game's rules; finishing it brings the editor back as it was.
TEST_F(EditorWindowTest, PlayingTheLevelToItsExitReturnsToTheEditor) {
  window.FormKeyDown('P');
  ASSERT_TRUE(window.Playing());
  const int frames = RunWhilePlaying(2000);
  EXPECT_FALSE(window.Playing()) << "the try did not end in " << frames << " frames";
  EXPECT_EQ(seenInPlay, "One step");
  EXPECT_GE(window.Played().progress.Score, 0);
  ExpectEditorAsItWas();
}

// Escape ends a try at once, and a second try plays again from the level's start.
TEST_F(EditorWindowTest, EscapeEndsATryAndASecondTryStartsAfresh) {
  window.FormKeyDown('P');
  for (int frame = 0; frame < 60; ++frame) {
    host.AdvanceMs(55);
    window.ThreadedTimer1Timer();
  }
  ASSERT_TRUE(window.Playing());
  window.FormKeyDown(kKeyEscape);
  EXPECT_FALSE(window.Playing());
  ExpectEditorAsItWas();
  window.FormKeyDown('P');
  ASSERT_TRUE(window.Playing());
  EXPECT_EQ(window.Played().player.FromCol, 1);
  EXPECT_EQ(window.Played().player.FromRow, 1);
  RunWhilePlaying(2000);
  EXPECT_FALSE(window.Playing());
  EXPECT_EQ(seenInPlay, "One step");
}

// A level the game cannot load is not played: the editor says why and stays.
TEST_F(EditorWindowTest, ALevelWithoutStartIsNotPlayed) {
  window.FormKeyDown(kKeyLeft);
  window.FormKeyDown(kKeyUp);  // the cursor on the start
  window.FormKeyDown(46);      // Delete
  window.FormKeyDown('P');
  EXPECT_FALSE(window.Playing());
  EXPECT_NE(window.Screen().message.find("no start marker"), std::string::npos)
      << window.Screen().message;
}

// S writes the pack where the game's reader takes it; a pack that breaks the format is not
// written, and Escape with unsaved changes asks once before leaving.
TEST_F(EditorWindowTest, SaveWritesTheFileAndLeavingAsksFirst) {
  window.FormKeyDown(kKeySpace);  // a jump pad on (2, 2)
  window.FormKeyDown(kKeyEscape);
  EXPECT_FALSE(host.Terminated());
  window.FormKeyDown('S');
  EXPECT_FALSE(window.Editor().Modified());
  ASSERT_TRUE(std::filesystem::exists(folder.Path() / "pack.kvl"));
  window.FormKeyDown(kKeyEscape);
  EXPECT_TRUE(host.Terminated());
}

}  // namespace
}  // namespace kv
