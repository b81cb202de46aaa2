#include "editor/level_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/editor_palette.h"
#include "game/cell_codes.h"

namespace kv {
namespace {

const PaletteEntry& Entry(bool floor, int32_t code) {
  for (const PaletteEntry& entry : kEditorPalette)
    if (entry.floor == floor && entry.code == code) return entry;
  throw std::logic_error("no such palette entry");
}

// A pack of three levels told apart by their names, the second shown.
LevelEditor ThreeLevels() {
  LevelPack pack = LevelEditor::NewPack();
  pack.Levels.push_back(LevelEditor::NewLevel(2));
  pack.Levels.push_back(LevelEditor::NewLevel(3));
  LevelEditor editor(pack);
  editor.SelectLevel(1);
  return editor;
}

struct EditCase {
  const char* name;
  std::function<bool(LevelEditor&)> edit;
  // What the pack looks like after the edit, checked beside "differs from before".
  std::function<void(const LevelEditor&)> check;
};

class EveryEdit : public testing::TestWithParam<EditCase> {};

// Each edit changes the pack; undo brings back the pack and the shown level exactly, redo the
// edit's result exactly, and a second undo and redo agree with the first.
TEST_P(EveryEdit, UndoAndRedoRestoreBothSides) {
  LevelEditor editor = ThreeLevels();
  const LevelPack before = editor.Pack();
  const size_t shownBefore = editor.Current();
  ASSERT_TRUE(GetParam().edit(editor));
  GetParam().check(editor);
  const LevelPack after = editor.Pack();
  const size_t shownAfter = editor.Current();
  EXPECT_NE(after, before);
  EXPECT_TRUE(editor.Modified());
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Pack(), before);
    EXPECT_EQ(editor.Current(), shownBefore);
    EXPECT_FALSE(editor.Modified());
    EXPECT_FALSE(editor.CanUndo());
    ASSERT_TRUE(editor.Redo());
    EXPECT_EQ(editor.Pack(), after);
    EXPECT_EQ(editor.Current(), shownAfter);
    EXPECT_FALSE(editor.CanRedo());
  }
}

const EditCase kEdits[] = {
    {"PaintFloor", [](LevelEditor& e) { return e.Paint(4, 5, Entry(true, kRaft)); },
     [](const LevelEditor& e) { EXPECT_EQ(e.Level().FloorLayer.At(4, 5), kRaft); }},
    {"PaintExit", [](LevelEditor& e) { return e.Paint(10, 10, Entry(true, kExit)); },
     [](const LevelEditor& e) { EXPECT_EQ(e.Level().FloorLayer.At(10, 10), kExit); }},
    {"PaintItemKeepsFloor", [](LevelEditor& e) { return e.Paint(1, 1, Entry(false, kHeart)); },
     [](const LevelEditor& e) {
       EXPECT_EQ(e.Level().ItemLayer.At(1, 1), kHeart);
       EXPECT_EQ(e.Level().FloorLayer.At(1, 1), kPlainFloor);
     }},
    {"MoveStartOntoHole", [](LevelEditor& e) { return e.Paint(3, 7, Entry(false, kStartMarker)); },
     [](const LevelEditor& e) {
       EXPECT_EQ(e.Level().ItemLayer.At(3, 7), kStartMarker);
       EXPECT_EQ(e.Level().FloorLayer.At(3, 7), kPlainFloor);
       EXPECT_EQ(e.Level().ItemLayer.At(1, 1), kNoItem);
     }},
    {"Clear", [](LevelEditor& e) { return e.Clear(1, 1); },
     [](const LevelEditor& e) {
       EXPECT_EQ(e.Level().FloorLayer.At(1, 1), kHole);
       EXPECT_EQ(e.Level().ItemLayer.At(1, 1), kNoItem);
     }},
    {"Name", [](LevelEditor& e) { return e.SetName("Stepping stones, 2"); },
     [](const LevelEditor& e) { EXPECT_EQ(e.Level().LevelName, "Stepping stones, 2"); }},
    {"Style", [](LevelEditor& e) { return e.SetStyle(kMaxFloorStyle); },
     [](const LevelEditor& e) { EXPECT_EQ(e.Level().FloorStyle, kMaxFloorStyle); }},
    {"Time", [](LevelEditor& e) { return e.SetTime(kMaxTimeLimit); },
     [](const LevelEditor& e) { EXPECT_EQ(e.Level().TimeLimit, kMaxTimeLimit); }},
    {"Add", [](LevelEditor& e) { return e.AddLevel(); },
     [](const LevelEditor& e) {
       ASSERT_EQ(e.Pack().Levels.size(), 4u);
       EXPECT_EQ(e.Current(), 2u);
       EXPECT_EQ(e.Level(), LevelEditor::NewLevel(3));
       EXPECT_EQ(e.Pack().Levels[3].LevelName, "Level 3");
     }},
    {"Copy", [](LevelEditor& e) { return e.CopyLevel(); },
     [](const LevelEditor& e) {
       ASSERT_EQ(e.Pack().Levels.size(), 4u);
       EXPECT_EQ(e.Current(), 2u);
       EXPECT_EQ(e.Pack().Levels[1], e.Pack().Levels[2]);
     }},
    {"Remove", [](LevelEditor& e) { return e.RemoveLevel(); },
     [](const LevelEditor& e) {
       ASSERT_EQ(e.Pack().Levels.size(), 2u);
       EXPECT_EQ(e.Pack().Levels[1].LevelName, "Level 3");
     }},
    {"MoveEarlier", [](LevelEditor& e) { return e.MoveLevel(-1); },
     [](const LevelEditor& e) {
       EXPECT_EQ(e.Current(), 0u);
       EXPECT_EQ(e.Level().LevelName, "Level 2");
       EXPECT_EQ(e.Pack().Levels[1].LevelName, "Level 1");
     }},
    {"MoveLater", [](LevelEditor& e) { return e.MoveLevel(1); },
     [](const LevelEditor& e) {
       EXPECT_EQ(e.Current(), 2u);
       EXPECT_EQ(e.Level().LevelName, "Level 2");
       EXPECT_EQ(e.Pack().Levels[1].LevelName, "Level 3");
     }},
};

INSTANTIATE_TEST_SUITE_P(LevelEditor, EveryEdit, testing::ValuesIn(kEdits),
                         [](const auto& test) { return std::string(test.param.name); });

// Edits that would change nothing, or break what a pack may hold, are refused and leave no
// step to undo.
TEST(LevelEditor, RefusedEditsLeaveNoUndoStep) {
  LevelEditor editor(LevelEditor::NewPack());
  EXPECT_FALSE(editor.Paint(1, 1, Entry(true, kPlainFloor)));  // already so
  EXPECT_FALSE(editor.Paint(0, 1, Entry(true, kRaft)));        // outside the maze
  EXPECT_FALSE(editor.Clear(5, 5));                            // already a hole
  EXPECT_FALSE(editor.RemoveLevel());                          // the last level stays
  EXPECT_FALSE(editor.MoveLevel(-1));
  EXPECT_FALSE(editor.MoveLevel(1));
  for (const char* name : {"", " Lead", "Trail ", "Dash-dash", "Twenty five characters xx"})
    EXPECT_FALSE(editor.SetName(name)) << name;
  EXPECT_FALSE(editor.SetStyle(kMaxFloorStyle + 1));
  EXPECT_FALSE(editor.SetStyle(-1));
  EXPECT_FALSE(editor.SetTime(0));
  EXPECT_FALSE(editor.SetTime(kMaxTimeLimit + 1));
  EXPECT_FALSE(editor.CanUndo());
  EXPECT_FALSE(editor.Modified());
}

// A drag over many cells is one step of undo; the next stroke is another.
TEST(LevelEditor, AStrokeIsOneUndoStep) {
  LevelEditor editor(LevelEditor::NewPack());
  const LevelPack empty = editor.Pack();
  editor.BeginStroke();
  for (int column = 2; column <= 6; ++column) editor.Paint(column, 1, Entry(true, kPlainFloor));
  editor.EndStroke();
  const LevelPack row = editor.Pack();
  editor.BeginStroke();
  editor.Clear(3, 1);
  editor.Clear(4, 1);
  editor.EndStroke();
  EXPECT_EQ(editor.Level().FloorLayer.At(4, 1), kHole);
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(editor.Pack(), row);
  ASSERT_TRUE(editor.Undo());
  EXPECT_EQ(editor.Pack(), empty);
  EXPECT_FALSE(editor.CanUndo());
}

// A new change after an undo forgets what redo held.
TEST(LevelEditor, AChangeAfterUndoForgetsRedo) {
  LevelEditor editor(LevelEditor::NewPack());
  editor.SetTime(60);
  editor.Undo();
  ASSERT_TRUE(editor.CanRedo());
  editor.SetStyle(2);
  EXPECT_FALSE(editor.CanRedo());
  EXPECT_EQ(editor.Level().TimeLimit, 30);
}

TEST(LevelEditor, UndoKeepsItsNewestSteps) {
  LevelEditor editor(LevelEditor::NewPack());
  for (size_t step = 0; step < LevelEditor::kUndoSteps + 20; ++step)
    editor.SetTime(static_cast<int32_t>(step % 2 == 0 ? 40 : 50));
  size_t undone = 0;
  while (editor.Undo()) ++undone;
  EXPECT_EQ(undone, LevelEditor::kUndoSteps);
  // The oldest steps are the ones forgotten: the time is the one after the 20 forgotten.
  EXPECT_EQ(editor.Level().TimeLimit, 50);
}

TEST(LevelEditor, SavingMarksThePackUnmodified) {
  LevelEditor editor(LevelEditor::NewPack());
  editor.SetTime(45);
  editor.MarkSaved();
  EXPECT_FALSE(editor.Modified());
  editor.Undo();
  EXPECT_TRUE(editor.Modified());
}

// The reader's own words say why a pack cannot be saved, naming the level.
TEST(LevelEditor, ProblemNamesWhatTheReaderRefuses) {
  LevelEditor editor(LevelEditor::NewPack());
  EXPECT_EQ(editor.Problem(), "");
  editor.AddLevel();
  editor.Clear(1, 1);  // the second level's only start
  EXPECT_NE(editor.Problem().find("level 2 has no start marker"), std::string::npos)
      << editor.Problem();
  editor.Undo();
  editor.Paint(1, 1, Entry(true, kHole));  // the start left standing on a hole
  EXPECT_NE(editor.Problem().find("start marker stands on"), std::string::npos) << editor.Problem();
}

TEST(LevelEditor, AtMostNinetyNineLevels) {
  LevelEditor editor(LevelEditor::NewPack());
  while (editor.Pack().Levels.size() < kMaxPackLevels) ASSERT_TRUE(editor.CopyLevel());
  EXPECT_FALSE(editor.AddLevel());
  EXPECT_FALSE(editor.CopyLevel());
  EXPECT_EQ(editor.Problem(), "");
}

}  // namespace
}  // namespace kv
