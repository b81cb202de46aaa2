/*
 * Works out what the floor under the player does, on arrival and at rest, and carries it out on
 * the shared PlayState. Both rules read the floor at FromCol and FromRow, so that cell must
 * already be the one arrived on. They either change the grid or stop the player there in a new
 * motion state; a raft instead gets its next target from RaftAdvance.
 */
#include "game/cell_rules.h"

#include "game/cell_codes.h"
#include "game/machinery.h"
#include "game/play_sounds.h"
#include "game/play_state.h"

namespace kv {

namespace {

// The eight neighbours in the order the ring turns: left, lower left, below, lower right,
// right, upper right, above, upper left on the screen.
constexpr int kRingOffsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1},
                                    {1, 1},   {1, 0},  {1, -1}, {0, -1}};

bool IsOpen(int32_t floor) { return floor == kHole || floor == kKeyGap; }

// Stops any move on the spot and hands the player to a new motion state.
void StartMotion(PlayState& game, int32_t motion) {
  // LastDirection is left as it was, since ChangeAhead needs the way the player came even after
  // Direction is cleared.
  Player& player = game.player;
  player.ToCol = player.FromCol;
  player.ToRow = player.FromRow;
  player.Motion = motion;
  player.Direction = kNoDirection;
}

void Collapse(PlayState& game, Machinery& machine) {
  // Motion is not changed here: the next rule applied to this cell finds the hole and starts the
  // teetering.
  Player& player = game.player;
  PlayEffect(machine.sound, game.SoundEnabled, kSoundCollapse);
  player.ToCol = player.FromCol;
  player.ToRow = player.FromRow;
  game.grid.FloorLayer.At(player.FromCol, player.FromRow) = kHole;
}

void StartRaftRide(PlayState& game) {
  Player& player = game.player;
  player.Motion = kRafting;
  // This comes before RaftAdvance, which puts the raft code back on this cell when the way is
  // blocked; in the other order the hole would wipe out the resting raft.
  game.grid.FloorLayer.At(player.FromCol, player.FromRow) = kHole;
  RaftAdvance(game);
}

}  // namespace

void RaftAdvance(PlayState& game) {
  Player& player = game.player;
  Layer& floor = game.grid.FloorLayer;
  player.ToCol = player.FromCol + ColumnStep(player.Direction);
  player.ToRow = player.FromRow + RowStep(player.Direction);
  if (InsideGrid(player.ToCol, player.ToRow) && IsOpen(floor.At(player.ToCol, player.ToRow)))
    return;
  player.ToCol = player.FromCol;
  player.ToRow = player.FromRow;
  player.Direction = kNoDirection;
  player.Motion = kIdle;
  floor.At(player.FromCol, player.FromRow) = kRaft;
}

// The first neighbour's contents are kept aside and each later one moves into the slot freed
// before it. With no bubbles, floor codes 1 to 8 in ring order become 2, 3, 4, 5, 6, 7, 8, 1.
// Around (1, 1) only (1, 2), (2, 2) and (2, 1) take part.
void RotateRing(PlayState& game, SoundBank& sound, int column, int row) {
  Layer& floor = game.grid.FloorLayer;
  Layer& items = game.grid.ItemLayer;
  bool haveFreeSlot = false;
  int freeCol = 0;
  int freeRow = 0;
  int32_t keptFloor = 0;
  int32_t keptItem = 0;
  for (const auto& offset : kRingOffsets) {
    const int c = column + offset[0];
    const int r = row + offset[1];
    if (!InsideGrid(c, r)) continue;
    if (!haveFreeSlot) {
      // The first neighbour inside the grid takes part whatever it holds.
      haveFreeSlot = true;
      keptFloor = floor.At(c, r);
      keptItem = items.At(c, r);
    } else {
      // The free slot stays where it is, so the next neighbour's contents pass over the bubble's
      // cell.
      if (items.At(c, r) == kBubble) continue;
      floor.At(freeCol, freeRow) = floor.At(c, r);
      items.At(freeCol, freeRow) = items.At(c, r);
    }
    freeCol = c;
    freeRow = r;
  }
  PlayEffect(sound, game.SoundEnabled, kSoundRotate);
  if (haveFreeSlot) {
    floor.At(freeCol, freeRow) = keptFloor;
    items.At(freeCol, freeRow) = keptItem;
  }
}

void ChangeAhead(PlayState& game, SoundBank& sound, int column, int row) {
  const int32_t direction = game.player.LastDirection;
  if (direction == kNoDirection) return;
  const int c = column + ColumnStep(direction);
  const int r = row + RowStep(direction);
  if (!InsideGrid(c, r)) return;
  int32_t& code = game.grid.FloorLayer.At(c, r);
  if (code == kExit) return;
  // Code 1 becomes 2 and 9 becomes 10, but 10 starts again at 0, because 11 is the exit and a
  // changer must not make one.
  code = code + 1 > kKeyBridge ? kHole : code + 1;
  PlayEffect(sound, game.SoundEnabled, kSoundChange);
}

void ToggleKeyBridges(PlayState& game) {
  Layer& floor = game.grid.FloorLayer;
  for (int column = 1; column <= kGridSize; ++column) {
    for (int row = 1; row <= kGridSize; ++row) {
      int32_t& code = floor.At(column, row);
      if (code == kKeyGap)
        code = kKeyBridge;
      else if (code == kKeyBridge)
        code = kKeyGap;
    }
  }
}

void ApplyArrivalRule(PlayState& game, Machinery& machine) {
  const Player& player = game.player;
  switch (game.grid.FloorLayer.At(player.FromCol, player.FromRow)) {
    case kHole:
    case kKeyGap:
      StartMotion(game, kTeetering);
      break;
    case kRaft:
      // Only an arrival starts a ride; the rest rule leaves a raft alone, so one that has stopped
      // stays put under the player.
      StartRaftRide(game);
      break;
    case kRotator:
      RotateRing(game, machine.sound, player.FromCol, player.FromRow);
      break;
    case kChanger:
      ChangeAhead(game, machine.sound, player.FromCol, player.FromRow);
      break;
    case kTeleporter:
      StartMotion(game, kTeleporting);
      break;
    case kCrumblingFloor:
      Collapse(game, machine);
      break;
    case kExit:
      StartMotion(game, kExiting);
      break;
    default:  // plain, dark floor, jump pad (its rule is the next move), key bridge
      break;
  }
}

void ApplyRestRule(PlayState& game, Machinery& machine) {
  const Player& player = game.player;
  // At rest, rotators and changers act on every other tick: tick 10 turns the ring, tick 11 does
  // not. On arrival they act whatever the tick.
  const bool evenTick = game.FrameTicks % 2 == 0;
  switch (game.grid.FloorLayer.At(player.FromCol, player.FromRow)) {
    case kHole:
    case kKeyGap:
      StartMotion(game, kTeetering);
      break;
    case kRotator:
      if (evenTick) RotateRing(game, machine.sound, player.FromCol, player.FromRow);
      break;
    case kChanger:
      if (evenTick) ChangeAhead(game, machine.sound, player.FromCol, player.FromRow);
      break;
    case kTeleporter:
      StartMotion(game, kTeleporting);
      break;
    case kCrumblingFloor:
      Collapse(game, machine);
      break;
    case kExit:
      StartMotion(game, kExiting);
      break;
    default:  // plain, dark floor, jump pad, a raft at rest, key bridge
      break;
  }
}

}  // namespace kv
