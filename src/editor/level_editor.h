#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/editor_palette.h"
#include "game/level_pack.h"

namespace kv {

// The pack being edited and every change made to it, with undo and redo; no drawing and no
// input, so that what each action does to a pack can be checked on its own. Levels are counted
// from 0 here; the player sees them from 1.
class LevelEditor {
 public:
  explicit LevelEditor(LevelPack pack);

  // A pack of one new level, for a file that does not exist yet.
  static LevelPack NewPack();
  // A level of holes but for the start on plain floor in the first cell, so that a new level
  // is already one the game can load.
  static PackLevel NewLevel(size_t number);

  const LevelPack& Pack() const { return pack_; }
  size_t Current() const { return current_; }
  const PackLevel& Level() const { return pack_.Levels[current_]; }

  // The changes made to one cell between a button's press and its release are one step of
  // undo: a stroke. Outside a stroke every change is a step of its own.
  void BeginStroke();
  void EndStroke();

  // Each change says whether it changed anything; one that changes nothing is no undo step.
  // An item keeps its floor; the start marker is moved rather than added (a level has one) and
  // lays plain floor under it where the figure could not stand.
  bool Paint(int column, int row, const PaletteEntry& entry);
  // The cell becomes a hole with no item.
  bool Clear(int column, int row);
  // A name the game's fonts draw: 1 to 24 of letters, digits, spaces and . , @ _ *, not
  // beginning or ending with a space. Anything else is refused.
  bool SetName(const std::string& name);
  bool SetStyle(int32_t style);  // 0..kMaxFloorStyle
  bool SetTime(int32_t time);    // kMinTimeLimit..kMaxTimeLimit

  // Which level is shown: not a change of the pack, so no undo step.
  void SelectLevel(size_t index);
  // A new level, or a copy of the shown one, right after it, and shown; at most kMaxPackLevels.
  bool AddLevel();
  bool CopyLevel();
  // The shown level goes; the last level of a pack stays.
  bool RemoveLevel();
  // The shown level moves one place earlier (-1) or later (+1) and stays shown.
  bool MoveLevel(int by);

  // Undo brings back the pack and the shown level as they were before the change.
  bool Undo();
  bool Redo();
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }

  // Whether the pack differs from the one opened or last saved.
  bool Modified() const { return pack_ != saved_; }
  void MarkSaved() { saved_ = pack_; }

  // Why the pack cannot be written as a file the game reads (the reader's own words, naming
  // the level), or empty when it can.
  std::string Problem() const { return ProblemOf(pack_); }
  static std::string ProblemOf(const LevelPack& pack);

  // Undo keeps this many steps; older ones are forgotten.
  static constexpr size_t kUndoSteps = 500;

 private:
  struct Snapshot {
    LevelPack pack;
    size_t current = 0;
  };
  // Keeps the state before a change for undo (once per stroke) and forgets what redo held.
  void Remember();
  // Undo and redo: the newest state of from comes back, the present one is kept in keepIn.
  bool Restore(std::vector<Snapshot>& from, std::vector<Snapshot>& keepIn);
  PackLevel& Edited() { return pack_.Levels[current_]; }

  LevelPack pack_;
  LevelPack saved_;
  size_t current_ = 0;
  std::vector<Snapshot> undo_;
  std::vector<Snapshot> redo_;
  bool inStroke_ = false;
  bool strokeRemembered_ = false;
};

}  // namespace kv
