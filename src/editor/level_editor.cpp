/*
 * Holds the pack under edit and applies each change in the same order: test it, remember the old
 * state, then write. A change that is refused or alters nothing returns before Remember, so it
 * costs no undo step and leaves redo alone. Snapshots carry the whole pack and the shown index
 * together, which keeps current_ valid after an undo. The pack keeps at least one level
 * throughout, and reading the shown level relies on that.
 */
#include "editor/level_editor.h"

#include <algorithm>
#include <utility>

#include "game/cell_codes.h"
#include "game/level_grid.h"
#include "game/level_pack_reader.h"
#include "game/level_pack_writer.h"
#include "graphics/bitmap_font.h"

namespace kv {

namespace {

// Floors the figure can stand on from the level's start.
bool CanStartOn(int32_t floor) { return floor != kHole && floor != kKeyGap && floor != kExit; }

}  // namespace

// pack_ is declared before saved_, so saved_ copies the filled member and not the moved-from
// parameter. An empty pack gets its first level after that copy and so counts as modified at once.
LevelEditor::LevelEditor(LevelPack pack) : pack_(std::move(pack)), saved_(pack_) {
  if (pack_.Levels.empty()) pack_.Levels.push_back(NewLevel(1));
}

LevelPack LevelEditor::NewPack() {
  LevelPack pack;
  pack.Title = "New levels";
  pack.Author = "Korvane2 editor";
  pack.Levels.push_back(NewLevel(1));
  return pack;
}

PackLevel LevelEditor::NewLevel(size_t number) {
  PackLevel level;
  level.LevelName = "Level " + std::to_string(number);
  level.FloorStyle = 0;
  level.TimeLimit = 30;
  level.FloorLayer.Fill(kHole);
  level.ItemLayer.Fill(kNoItem);
  level.FloorLayer.At(1, 1) = kPlainFloor;
  level.ItemLayer.At(1, 1) = kStartMarker;
  return level;
}

void LevelEditor::BeginStroke() {
  inStroke_ = true;
  strokeRemembered_ = false;
}

void LevelEditor::EndStroke() { inStroke_ = false; }

void LevelEditor::Remember() {
  // A drag over five cells can come here five times but stores only the state before the first
  // change, so one undo takes back all five.
  if (inStroke_ && strokeRemembered_) return;
  strokeRemembered_ = inStroke_;
  undo_.push_back({pack_, current_});
  if (undo_.size() > kUndoSteps) undo_.erase(undo_.begin());
  redo_.clear();
}

bool LevelEditor::Paint(int column, int row, const PaletteEntry& entry) {
  if (!InsideGrid(column, row)) return false;
  // The change is made on a copy, so that comparing it with the shown level tells whether an undo
  // step is due.
  PackLevel level = Level();
  if (entry.floor) {
    level.FloorLayer.At(column, row) = entry.code;
  } else if (entry.code == kStartMarker) {
    for (int c = 1; c <= kGridSize; ++c)
      for (int r = 1; r <= kGridSize; ++r)
        if (level.ItemLayer.At(c, r) == kStartMarker) level.ItemLayer.At(c, r) = kNoItem;
    level.ItemLayer.At(column, row) = kStartMarker;
    if (!CanStartOn(level.FloorLayer.At(column, row)))
      level.FloorLayer.At(column, row) = kPlainFloor;
  } else {
    level.ItemLayer.At(column, row) = entry.code;
  }
  if (level == Level()) return false;
  Remember();
  Edited() = std::move(level);
  return true;
}

bool LevelEditor::Clear(int column, int row) {
  if (!InsideGrid(column, row)) return false;
  if (Level().FloorLayer.At(column, row) == kHole && Level().ItemLayer.At(column, row) == kNoItem)
    return false;
  Remember();
  Edited().FloorLayer.At(column, row) = kHole;
  Edited().ItemLayer.At(column, row) = kNoItem;
  return true;
}

bool LevelEditor::SetName(const std::string& name) {
  if (name.empty() || name.size() > kMaxLevelNameLength || name.front() == ' ' ||
      name.back() == ' ')
    return false;
  if (!std::all_of(name.begin(), name.end(), [](char c) { return FixedGlyphFrame(c) != 0; }))
    return false;
  if (name == Level().LevelName) return false;
  Remember();
  Edited().LevelName = name;
  return true;
}

bool LevelEditor::SetStyle(int32_t style) {
  if (style < 0 || style > kMaxFloorStyle || style == Level().FloorStyle) return false;
  Remember();
  Edited().FloorStyle = style;
  return true;
}

bool LevelEditor::SetTime(int32_t time) {
  if (time < kMinTimeLimit || time > kMaxTimeLimit || time == Level().TimeLimit) return false;
  Remember();
  Edited().TimeLimit = time;
  return true;
}

// An index past the end shows the last level. The subtraction needs a pack that is not empty, or
// it would wrap.
void LevelEditor::SelectLevel(size_t index) { current_ = std::min(index, pack_.Levels.size() - 1); }

bool LevelEditor::AddLevel() {
  if (pack_.Levels.size() >= kMaxPackLevels) return false;
  Remember();
  // With index 2 shown, the new level goes in at index 3 as "Level 4", its place counted from 1.
  // Levels after it keep their names.
  pack_.Levels.insert(pack_.Levels.begin() + static_cast<std::ptrdiff_t>(current_) + 1,
                      NewLevel(current_ + 2));
  ++current_;
  return true;
}

bool LevelEditor::CopyLevel() {
  if (pack_.Levels.size() >= kMaxPackLevels) return false;
  Remember();
  const PackLevel copy = Level();
  pack_.Levels.insert(pack_.Levels.begin() + static_cast<std::ptrdiff_t>(current_) + 1, copy);
  ++current_;
  return true;
}

bool LevelEditor::RemoveLevel() {
  if (pack_.Levels.size() <= 1) return false;
  Remember();
  pack_.Levels.erase(pack_.Levels.begin() + static_cast<std::ptrdiff_t>(current_));
  // Removing the last of three levels leaves index 2 beyond the end, so index 1 is shown;
  // elsewhere the following level slides into the same index.
  current_ = std::min(current_, pack_.Levels.size() - 1);
  return true;
}

bool LevelEditor::MoveLevel(int by) {
  if (by != -1 && by != 1) return false;
  if ((by < 0 && current_ == 0) || (by > 0 && current_ + 1 >= pack_.Levels.size())) return false;
  Remember();
  const size_t other = by < 0 ? current_ - 1 : current_ + 1;
  std::swap(pack_.Levels[current_], pack_.Levels[other]);
  current_ = other;
  return true;
}

bool LevelEditor::Undo() { return Restore(undo_, redo_); }

bool LevelEditor::Redo() { return Restore(redo_, undo_); }

bool LevelEditor::Restore(std::vector<Snapshot>& from, std::vector<Snapshot>& keepIn) {
  if (from.empty()) return false;
  // The present state is stored before it is overwritten. Remember would not do here, because it
  // clears redo.
  keepIn.push_back({pack_, current_});
  pack_ = std::move(from.back().pack);
  current_ = from.back().current;
  from.pop_back();
  return true;
}

std::string LevelEditor::ProblemOf(const LevelPack& pack) {
  const std::string text = WriteLevelPack(pack);
  const LevelPackReading reading =
      ReadLevelPack({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  if (!reading.pack) return reading.error.message;
  // A pack can be readable and still come back changed, so equality with the original is required
  // as well.
  if (*reading.pack != pack) return "the pack does not read back as it was written";
  return "";
}

}  // namespace kv
