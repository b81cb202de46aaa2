#pragma once
#include <string>

#include "base/field_count.h"
#include "game/level_pack_hash.h"
#include "game/play_state.h"

namespace kv {

// Walks every record of a PlayState by name, for the hashes and dumps that compare one game
// with another. A visitor provides
//   void Field(const std::string& name, int64_t value);
//   void Field(const std::string& name, const std::string& text);
//   void BeginBlock(const std::string& name);  // a table: the fields up to EndBlock are its cells
//   void EndBlock();
// Each struct's member count is checked here: a new member fails the build until it is visited.
template <class Visitor>
void VisitLayer(Visitor& v, const std::string& name, const Layer& layer) {
  v.BeginBlock(name);
  for (int row = 1; row <= kGridSize; ++row)
    for (int column = 1; column <= kGridSize; ++column) v.Field(name, layer.At(column, row));
  v.EndBlock();
}

template <class Visitor>
void VisitGameProgress(Visitor& v, const GameProgress& p) {
  static_assert(FieldCount<GameProgress>() == 7, "visit the new member of GameProgress here");
  v.Field("Score", p.Score);
  v.Field("Level", p.Level);
  v.Field("Lives", p.Lives);
  v.Field("Bubbles", p.Bubbles);
  v.Field("Homework", p.Homework);
  v.Field("CheckpointScore", p.CheckpointScore);
  v.Field("CheckpointLevel", p.CheckpointLevel);
}

template <class Visitor>
void VisitLevelGrid(Visitor& v, const LevelGrid& g) {
  static_assert(FieldCount<LevelGrid>() == 8, "visit the new member of LevelGrid here");
  VisitLayer(v, "FloorLayer", g.FloorLayer);
  VisitLayer(v, "ItemLayer", g.ItemLayer);
  v.Field("LevelName", g.LevelName);
  v.Field("FloorStyle", g.FloorStyle);
  v.Field("TimeLimit", g.TimeLimit);
  v.Field("StartCol", g.StartCol);
  v.Field("StartRow", g.StartRow);
  v.Field("LevelCount", g.LevelCount);
}

template <class Visitor>
void VisitOutgoingGrid(Visitor& v, const OutgoingGrid& g) {
  static_assert(FieldCount<OutgoingGrid>() == 3, "visit the new member of OutgoingGrid here");
  VisitLayer(v, "OutgoingFloorLayer", g.FloorLayer);
  VisitLayer(v, "OutgoingItemLayer", g.ItemLayer);
  v.Field("OutgoingFloorStyle", g.FloorStyle);
}

template <class Visitor>
void VisitPlayer(Visitor& v, const Player& p) {
  static_assert(FieldCount<Player>() == 12, "visit the new member of Player here");
  v.Field("FromCol", p.FromCol);
  v.Field("FromRow", p.FromRow);
  v.Field("ToCol", p.ToCol);
  v.Field("ToRow", p.ToRow);
  v.Field("ScreenX", p.ScreenX);
  v.Field("ScreenY", p.ScreenY);
  v.Field("Sink", p.Sink);
  v.Field("Frame", p.Frame);
  v.Field("Direction", p.Direction);
  v.Field("LastDirection", p.LastDirection);
  v.Field("Step", p.Step);
  v.Field("Motion", p.Motion);
}

template <class Visitor>
void VisitStars(Visitor& v, const std::array<Star, kStarCount>& stars) {
  static_assert(FieldCount<Star>() == 4, "visit the new member of Star here");
  v.BeginBlock("Stars");
  for (const Star& star : stars) {
    v.Field("ColourBase", star.ColourBase);
    v.Field("X", star.X);
    v.Field("Y", star.Y);
    v.Field("Speed", star.Speed);
  }
  v.EndBlock();
}

template <class Visitor>
void VisitBestPlayers(Visitor& v, const BestPlayers& table) {
  static_assert(FieldCount<BestPlayers>() == 1, "visit the new member of BestPlayers here");
  static_assert(FieldCount<BestPlayerSlot>() == 3, "visit the new member of BestPlayerSlot here");
  v.BeginBlock("BestPlayers");
  for (const BestPlayerSlot& slot : table.slots) {
    v.Field("Name", slot.Name);
    v.Field("Score", slot.Score);
    v.Field("Level", slot.Level);
  }
  v.EndBlock();
}

template <class Visitor>
void VisitPlayState(Visitor& v, const PlayState& s) {
  static_assert(FieldCount<PlayState>() == 24, "visit the new member of PlayState here");
  // The two classes are read through their accessors: a new member changes their size.
  static_assert(sizeof(Random) == 4, "visit the new member of Random here, then update the size");
  static_assert(sizeof(KeyTable) == 256, "visit the new member of KeyTable here, then the size");
  v.Field("Random", s.random.State());
  v.Field("GameState", s.GameState);
  v.Field("Paused", s.Paused);
  v.Field("FrameTicks", s.FrameTicks);
  v.Field("LevelTicks", s.LevelTicks);
  v.Field("PanelTicks", s.PanelTicks);
  v.Field("MouseX", s.MouseX);
  v.Field("MouseY", s.MouseY);
  v.BeginBlock("Keys");
  for (int key = 1; key <= 255; ++key) v.Field("Key", s.keys.IsKeyDown(key));
  v.EndBlock();
  static_assert(sizeof(Press) == 16, "visit the new member of Press here, then update the size");
  v.BeginBlock("Presses");
  for (int i = 0; i < s.presses.Size(); ++i) {
    const Press& press = s.presses.At(i);
    v.Field("Key", press.key);
    v.Field("Repeat", press.repeat);
    v.Field("Click", press.click);
    v.Field("X", press.x);
    v.Field("Y", press.y);
  }
  v.EndBlock();
  // The built-in levels add nothing, so that the recorded replays of the built-in game keep
  // their hashes; a pack is known by the hash of its content.
  if (s.levels) v.Field("LevelPack", static_cast<int64_t>(LevelPackHash(*s.levels)));
  VisitGameProgress(v, s.progress);
  VisitLevelGrid(v, s.grid);
  VisitOutgoingGrid(v, s.outgoing);
  VisitPlayer(v, s.player);
  VisitStars(v, s.stars);
  v.BeginBlock("TileFrames");
  for (int32_t frame : s.TileFrames) v.Field("TileFrame", frame);
  v.EndBlock();
  v.Field("IntroOffset", s.IntroOffset);
  v.Field("MenuSelection", s.MenuSelection);
  v.Field("ChosenLevel", s.ChosenLevel);
  v.Field("NewEntryRank", s.NewEntryRank);
  v.Field("NameLetter", s.NameLetter);
  VisitBestPlayers(v, s.bestPlayers);
  v.Field("SoundEnabled", s.SoundEnabled);
}

}  // namespace kv
