#include "solver/play_hash.h"

#include "game/cell_codes.h"

namespace kv {

namespace {

// Mixes whole 64-bit values: the search hashes several plays every frame, and a byte at a
// time made hashing most of its cost. The shift folds the high bits, which a multiplication
// alone never carries down, back into the low ones.
class Fnv {
 public:
  Fnv& Add(int64_t value) {
    hash_ = (hash_ ^ static_cast<uint64_t>(value)) * 0x9E3779B97F4A7C15ull;
    hash_ ^= hash_ >> 29;
    return *this;
  }
  Fnv& Add(const Layer& layer) {
    for (int column = 1; column <= kGridSize; ++column)
      for (int row = 1; row <= kGridSize; ++row) Add(layer.At(column, row));
    return *this;
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

void AddSituation(Fnv& fnv, const PlayState& s) {
  const Player& p = s.player;
  fnv.Add(p.FromCol).Add(p.FromRow).Add(p.ToCol).Add(p.ToRow).Add(p.Motion).Add(p.Step);
  fnv.Add(p.Direction);
  // The way the player came and the parity of the tick matter only to a rotator or a changer
  // under the player.
  const int32_t under = s.grid.FloorLayer.At(p.FromCol, p.FromRow);
  if (under == kChanger) fnv.Add(p.LastDirection);
  if (under == kChanger || under == kRotator) fnv.Add(s.FrameTicks % 2);
  fnv.Add(s.grid.FloorLayer);
  // Treasure and the start marker bring points only; the other items change play.
  for (int column = 1; column <= kGridSize; ++column) {
    for (int row = 1; row <= kGridSize; ++row) {
      const int32_t item = s.grid.ItemLayer.At(column, row);
      fnv.Add(item == kTreasureA || item == kTreasureB || item == kStartMarker ? 0 : item);
    }
  }
  fnv.Add(s.progress.Lives).Add(s.progress.Bubbles).Add(s.progress.Level).Add(s.GameState);
}

}  // namespace

uint64_t ExactHash(const PlayState& s) {
  Fnv fnv;
  AddSituation(fnv, s);
  fnv.Add(s.player.LastDirection)
      .Add(s.FrameTicks)
      .Add(s.LevelTicks)
      .Add(s.PanelTicks)
      .Add(s.IntroOffset);
  fnv.Add(s.random.State()).Add(s.progress.Score).Add(s.progress.CheckpointScore);
  fnv.Add(s.progress.CheckpointLevel).Add(s.progress.Homework);
  fnv.Add(s.player.Frame).Add(s.player.ScreenX).Add(s.player.ScreenY).Add(s.player.Sink);
  for (const Star& star : s.stars) fnv.Add(star.ColourBase).Add(star.X).Add(star.Y).Add(star.Speed);
  for (int32_t frame : s.TileFrames) fnv.Add(frame);
  for (int key = 1; key <= 255; ++key) fnv.Add(s.keys.IsKeyDown(key));
  return fnv.Value();
}

uint64_t SituationHash(const PlayState& s) {
  Fnv fnv;
  AddSituation(fnv, s);
  return fnv.Value();
}

}  // namespace kv
