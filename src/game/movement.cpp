#include "game/movement.h"

#include <algorithm>
#include <optional>

#include "game/cell_codes.h"
#include "game/cell_rules.h"
#include "game/items.h"
#include "game/machinery.h"
#include "game/play_sounds.h"
#include "game/play_state.h"
#include "game/playfield.h"

namespace kv {

namespace {

constexpr int kRaftTicks = 8;

// Player frames of a walk and of a jump, by direction (1..4) and step.
constexpr int kWalkFrames[4][2] = {{9, 10}, {5, 6}, {7, 8}, {11, 12}};
constexpr int kJumpFrames[4][4] = {
    {25, 26, 27, 28}, {17, 18, 19, 20}, {21, 22, 23, 24}, {29, 30, 31, 32}};

// The first direction whose key is down, in the order Left/X, Right/D, Up/Z, Down/C.
int32_t PressedDirection(const KeyTable& keys) {
  if (keys.IsKeyDown(kKeyLeft) || keys.IsKeyDown(kKeyX)) return kColumnDown;
  if (keys.IsKeyDown(kKeyRight) || keys.IsKeyDown(kKeyD)) return kColumnUp;
  if (keys.IsKeyDown(kKeyUp) || keys.IsKeyDown(kKeyZ)) return kRowDown;
  if (keys.IsKeyDown(kKeyDown) || keys.IsKeyDown(kKeyC)) return kRowUp;
  return kNoDirection;
}

// The way the figure goes next: a press made since it last chose is that move, in the order the
// presses were made; without one, a held key walks on. A held key's automatic repeats add nothing
// to holding it, and once it is let go they must not walk on for it.
int32_t NextDirection(PlayState& game) {
  while (const std::optional<Press> press =
             game.presses.TakeFirst([](const Press& p) { return IsHeldKey(p.key); })) {
    if (press->repeat) continue;
    KeyTable only;
    only.SetKeyDown(press->key);
    return PressedDirection(only);
  }
  return PressedDirection(game.keys);
}

// Sets the move's Direction from where the target lies; no move leaves the player Idle.
void SetDirectionFromTarget(Player& player) {
  if (player.ToCol > player.FromCol)
    player.Direction = kColumnUp;
  else if (player.ToCol < player.FromCol)
    player.Direction = kColumnDown;
  else if (player.ToRow > player.FromRow)
    player.Direction = kRowUp;
  else if (player.ToRow < player.FromRow)
    player.Direction = kRowDown;
  else
    player.Direction = kNoDirection;
  if (player.Direction == kNoDirection) player.Motion = kIdle;
}

void DrawFigure(PlayState& game, Machinery& machine) {
  PlacePlayerSprite(game, machine.assets);
  DrawPlayer(game, machine, game.player.Frame, game.player.ScreenX, game.player.ScreenY);
}

void Rafting(PlayState& game, Machinery& machine) {
  Player& player = game.player;
  if (player.Step == 1) PlayIfIdle(machine.sound, game.SoundEnabled, kSoundRaftRide);
  if (player.Step == 0) {
    RaftAdvance(game);
    if (player.Motion != kRafting) {
      PlayEffect(machine.sound, game.SoundEnabled, kSoundRaftRest);
      // Redrawn so that the raft shows on the cell where it came to rest.
      DrawPlayfield(game, machine);
      return;
    }
  }
  player.Step += 1;
  PlacePlayerSprite(game, machine.assets);
  player.ScreenY -= 4;
  // Eight ticks of 4 pixels across and 2 up or down carry raft and figure one cell.
  const int32_t across = ColumnStep(player.Direction) + RowStep(player.Direction);
  const int32_t down = RowStep(player.Direction) - ColumnStep(player.Direction);
  player.ScreenX += 4 * player.Step * across;
  player.ScreenY += 2 * player.Step * down;
  const SpriteSheet& tiles = machine.assets.brk09;
  DrawSprite(tiles, 11 + player.Step % 4, *machine.screen.DrawTarget,
             player.ScreenX + tiles.OffsetX, player.ScreenY + tiles.OffsetY);
  DrawPlayer(game, machine, game.random.Next(100) == 99 ? 2 : 1, player.ScreenX, player.ScreenY);
  if (player.Step == kRaftTicks) {
    player.Step = 0;
    player.FromCol = player.ToCol;
    player.FromRow = player.ToRow;
  }
}

void Appearing(PlayState& game, Machinery& machine) {
  Player& player = game.player;
  if (player.Step == 1) PlayEffect(machine.sound, game.SoundEnabled, kSoundAppear);
  player.Step += 1;
  if (player.Step > kAppearTicks) {
    player.Step = 0;
    player.Frame = 1;
    player.Motion = kIdle;
  } else {
    player.Frame = 5 - player.Step;
    DrawFigure(game, machine);
  }
}

void Teleporting(PlayState& game, Machinery& machine) {
  Player& player = game.player;
  if (player.Step == 1) PlayEffect(machine.sound, game.SoundEnabled, kSoundVanish);
  player.Step += 1;
  if (player.Step > 2) {
    // Any cell with floor to stand on, the exit excepted; every level has some.
    int column = 0;
    int row = 0;
    do {
      column = game.random.Next(kGridSize) + 1;
      row = game.random.Next(kGridSize) + 1;
    } while (game.grid.FloorLayer.At(column, row) == kHole ||
             game.grid.FloorLayer.At(column, row) == kKeyGap ||
             game.grid.FloorLayer.At(column, row) == kExit);
    player.FromCol = player.ToCol = column;
    player.FromRow = player.ToRow = row;
    player.Step = 0;
    player.Frame = 1;
    player.Motion = kAppearing;
    player.LastDirection = kNoDirection;
  } else {
    player.Frame = player.Step + 2;
    DrawFigure(game, machine);
  }
}

void Teetering(PlayState& game, Machinery& machine) {
  Player& player = game.player;
  if (player.Step % 2 == 0) PlayEffect(machine.sound, game.SoundEnabled, kSoundTeeter);
  player.Step += 1;
  player.Frame = player.Step % 3 + 14;
  DrawFigure(game, machine);
  if (player.Step > 6) {
    player.Step = 0;
    player.Frame = 1;
    player.Motion = kFalling;
  }
}

void Falling(PlayState& game, Machinery& machine) {
  Player& player = game.player;
  if (player.Step == 1) PlayEffect(machine.sound, game.SoundEnabled, kSoundFall);
  player.Step += 1;
  if (player.Step > 15) {
    LoseLife(game, machine);
    return;
  }
  player.Frame = 33;
  PlacePlayerSprite(game, machine.assets);
  {
    // A faint trail a little above the figure.
    ScopedDrawMode trail(machine.assets.cbw, kDrawDithered);
    DrawPlayer(game, machine, 33, player.ScreenX,
               player.ScreenY + 16 * (player.Step - 1) * player.Step);
  }
  DrawPlayer(game, machine, 33, player.ScreenX, player.ScreenY + 16 * player.Step * player.Step);
  // The maze drawn again over the figure, which drops behind the floor.
  DrawGrid(game, machine, 0, game.grid.FloorLayer, game.grid.ItemLayer);
}

void Exiting(PlayState& game, Machinery& machine) {
  Player& player = game.player;
  if (player.Step == 1) PlayEffect(machine.sound, game.SoundEnabled, kSoundVanish);
  player.Step += 1;
  if (player.Step <= 2) {
    player.Frame = player.Step + 2;
    DrawFigure(game, machine);
  } else {
    CompleteLevel(game);
  }
}

void RunMotionHandler(PlayState& game, Machinery& machine) {
  switch (game.player.Motion) {
    case kRafting:
      Rafting(game, machine);
      break;
    case kAppearing:
      Appearing(game, machine);
      break;
    case kTeleporting:
      Teleporting(game, machine);
      break;
    case kTeetering:
      Teetering(game, machine);
      break;
    case kFalling:
      Falling(game, machine);
      break;
    case kExiting:
      Exiting(game, machine);
      break;
    default:
      break;
  }
}

// Whether the motion an arrival rule started keeps the player from walking on at once.
bool ArrivalHoldsPlayer(int32_t motion) {
  return motion == kRafting || motion == kTeleporting || motion == kTeetering || motion == kExiting;
}

// Reads the keys for a move of stride cells. A walk toward the edge is held at the edge; a
// jump that would land outside is not made. Either way no move results.
void ReadMoveKeys(PlayState& game, int stride) {
  Player& player = game.player;
  const bool jump = stride > 1;
  const int32_t direction = NextDirection(game);
  if (direction != kNoDirection) {
    const int column = player.ToCol + stride * ColumnStep(direction);
    const int row = player.ToRow + stride * RowStep(direction);
    if (!jump) {
      player.ToCol = std::clamp(column, 1, kGridSize);
      player.ToRow = std::clamp(row, 1, kGridSize);
    } else if (InsideGrid(column, row)) {
      player.ToCol = column;
      player.ToRow = row;
    }
  }
  SetDirectionFromTarget(player);
}

}  // namespace

void ReadWalkKeys(PlayState& game) {
  Player& player = game.player;
  player.Motion =
      game.grid.FloorLayer.At(player.FromCol, player.FromRow) == kJumpPad ? kJumping : kWalking;
  if (player.Motion == kJumping) {
    ReadJumpKeys(game);
    return;
  }
  ReadMoveKeys(game, 1);
}

void ReadJumpKeys(PlayState& game) { ReadMoveKeys(game, 2); }

void GameStep(PlayState& game, Machinery& machine) {
  Player& player = game.player;
  CollectItem(game, machine.sound);

  if (player.Motion >= kRafting) {
    RunMotionHandler(game, machine);
    if (player.Motion >= kRafting) return;
  }

  if (player.Motion == kIdle) ReadWalkKeys(game);

  if (player.Direction != kNoDirection) {
    game.progress.Score += game.grid.FloorLayer.At(player.ToCol, player.ToRow);
    player.Step += 1;
    if (player.Step > (player.Motion == kJumping ? kJumpTicks : kWalkTicks)) {
      player.Step = 0;
      player.FromCol = player.ToCol;
      player.FromRow = player.ToRow;
      player.Motion = kIdle;
      player.LastDirection = player.Direction;
      ApplyArrivalRule(game, machine);
      if (!ArrivalHoldsPlayer(player.Motion)) {
        ReadWalkKeys(game);
        if (player.Direction != kNoDirection) player.Step = 1;  // a held key walks on
      }
    }
    player.Frame = 1;
    if (player.Motion == kJumping)
      player.Frame = kJumpFrames[player.Direction - 1][player.Step - 1];
    else if (player.Motion == kWalking)
      player.Frame = kWalkFrames[player.Direction - 1][player.Step - 1];
    DrawFigure(game, machine);
  } else {
    player.Frame = game.random.Next(100) == 0 ? 2 : 1;
    player.Step = 0;
    ApplyRestRule(game, machine);
    DrawFigure(game, machine);
  }
}

}  // namespace kv
