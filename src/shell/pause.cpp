/*
 * Holds the game while it is paused and scrambles the screen in blocks around a message box.
 * EnterPause copies the screen into EffectBuffer, UpdatePause decides from the key table whether
 * the pause goes on, and PauseFrame then swaps blocks by way of the two buffers. NoteFrameStart
 * and PlayBegan are called before and after a frame, so that the caller can pause play that began
 * during it.
 */
#include "shell/pause.h"

#include "game/machinery.h"
#include "game/play_state.h"
#include "graphics/copy_loops.h"

namespace kv {

namespace {

constexpr int kBlock = 20;  // the screen as 32 x 20 blocks of 20 x 20 pixels
constexpr int kPairsPerFrame = 10;

// The box, its margin and the outer ring of blocks are never swapped.
bool Swappable(int column, int row) {
  if (column == 0 || column == 31 || row == 0 || row == 19) return false;
  // The box covers x 100 to 539 and y 160 to 239, which is columns 5 to 26 and rows 8 to 11; one
  // block of margin on each side gives 4 to 27 and 7 to 12. Move the box and these bounds must
  // follow.
  return !(column >= 4 && column <= 27 && row >= 7 && row <= 12);
}

}  // namespace

FrameStart NoteFrameStart(const PlayState& game) { return {game.GameState, game.progress.Lives}; }

bool PlayBegan(const FrameStart& start, const PlayState& game) {
  if (game.GameState != kStatePlay || game.Paused) return false;
  // Only a lost life lowers the lives.
  return start.GameState == kStateLevelIntro || game.progress.Lives < start.Lives;
}

void EnterPause(PlayState& game, Machinery& machine) {
  if (game.GameState != kStatePlay) return;
  game.Paused = true;
  ForgetKeys(game);
  CopyBlock(machine.screen.ScreenBuffer, 0, 0, kScreenWidth, kScreenHeight,
            machine.screen.EffectBuffer, 0, 0);
}

bool UpdatePause(PlayState& game, Machinery& machine) {
  // EnterPause clears the keys, so the test below does not see this same P and end the pause at
  // once.
  if (game.keys.IsKeyDown(kKeyP)) EnterPause(game, machine);
  if (game.keys.AnyKeyDown() && game.Paused) {
    game.Paused = false;
    ForgetKeys(game);
  }
  return game.Paused;
}

bool PauseFrame(PlayState& game, Machinery& machine) {
  if (!UpdatePause(game, machine)) return false;
  Bitmap& screen = machine.screen.ScreenBuffer;
  Bitmap& effect = machine.screen.EffectBuffer;
  Random& random = game.random;
  // Only a pair of swappable blocks counts; a rejected draw is repeated, so each paused frame
  // swaps exactly ten pairs.
  for (int accepted = 0; accepted < kPairsPerFrame;) {
    const int a = random.Next(32);
    const int b = random.Next(20);
    const int c = random.Next(32);
    const int d = random.Next(20);
    if (!Swappable(a, b) || !Swappable(c, d)) continue;
    ++accepted;
    const int ax = a * kBlock, ay = b * kBlock, bx = c * kBlock, by = d * kBlock;
    // Both copies read from EffectBuffer, which keeps the old content of both blocks until the
    // swap is done, so no third buffer is needed.
    CopyBlock(effect, ax, ay, kBlock, kBlock, screen, bx, by);
    FrameBox(screen, bx, by, kBlock, kBlock, static_cast<uint8_t>(random.Next(7) + 1));
    CopyBlock(effect, bx, by, kBlock, kBlock, screen, ax, ay);
    FrameBox(screen, ax, ay, kBlock, kBlock, static_cast<uint8_t>(random.Next(7) + 1));
    // The scrambling accumulates from frame to frame.
    CopyBlock(screen, ax, ay, kBlock, kBlock, effect, ax, ay);
    CopyBlock(screen, bx, by, kBlock, kBlock, effect, bx, by);
  }
  ShadeBox(screen, 100, 160, 440, 80);
  FrameBox(screen, 101, 161, 440, 80, 0);
  FrameBox(screen, 100, 160, 440, 80, 7);
  DrawTextCentred(machine.assets.fnt6SWB, 320, 193, "Press Space To Continue", screen);
  const SpriteSheet& frame = machine.assets.frUp3;
  DrawSprite(frame, 1, screen, frame.OffsetX, frame.OffsetY);
  RepaintDrawTarget(machine.screen);
  return true;
}

}  // namespace kv
