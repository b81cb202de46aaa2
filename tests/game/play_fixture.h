#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/cell_codes.h"
#include "game/levels.h"
#include "game/machinery.h"
#include "game/movement.h"
#include "game/play_state.h"
#include "game/tick_counter.h"

namespace kv {

// A sheet whose frame f is one pixel of colour base + f, so that a test can read from the
// screen which frame was drawn where.
inline void MakeMarkerSheet(SpriteSheet& sheet, int frames, int base) {
  sheet.Picture.Resize(1, frames);
  for (int f = 1; f <= frames; ++f) sheet.Picture.Row(f - 1)[0] = static_cast<uint8_t>(base + f);
  sheet.FrameCount = frames;
  sheet.FrameWidth = 1;
  sheet.FrameHeight = 1;
  sheet.OffsetX = 0;
  sheet.OffsetY = 0;
  sheet.DrawMode = kDrawNormal;
  sheet.Loaded = true;
}

// A fresh game in play on a maze the test builds, with every sound request logged.
class PlayFixture : public ::testing::Test {
 protected:
  PlayFixture() {
    machine.sound.log = &sounds;
    game.GameState = kStatePlay;
    game.grid.TimeLimit = 30;
    game.grid.LevelCount = 11;
  }

  // Every cell gets the floor code, no cell an item.
  void FillFloor(int32_t code) {
    game.grid.FloorLayer.Fill(code);
    game.grid.ItemLayer.Fill(kNoItem);
  }
  int32_t& Floor(int column, int row) { return game.grid.FloorLayer.At(column, row); }
  int32_t& Item(int column, int row) { return game.grid.ItemLayer.At(column, row); }

  // The player standing still on (column, row).
  void StandAt(int column, int row) {
    Player& p = game.player;
    p.FromCol = p.ToCol = column;
    p.FromRow = p.ToRow = row;
    p.Motion = kIdle;
    p.Direction = kNoDirection;
    p.Step = 0;
  }

  void Hold(int key) { game.keys.SetKeyDown(key); }
  void Release(int key) { game.keys.SetKeyUp(key); }
  void ReleaseAll() { game.keys.ClearKeys(); }

  // One tick as the frame gives it: the counters advance, then GameStep.
  void Step(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) {
      game.FrameTicks = AdvanceTick(game.FrameTicks);
      game.LevelTicks = AdvanceTick(game.LevelTicks);
      GameStep(game, machine);
    }
  }

  // The ids of the effects requested with the given operation since the last call.
  std::vector<int> TakeSounds(const std::string& op) {
    std::vector<int> ids;
    for (const SoundRequest& request : sounds.requests)
      if (op == request.op) ids.push_back(request.id);
    sounds.requests.clear();
    return ids;
  }
  bool Requested(const std::string& op, int id) const {
    return std::any_of(sounds.requests.begin(), sounds.requests.end(),
                       [&](const SoundRequest& r) { return op == r.op && r.id == id; });
  }

  PlayState game;

  Machinery machine;
  SoundLog sounds;
};

}  // namespace kv
