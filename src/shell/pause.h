#pragma once
#include <cstdint>

namespace kv {

struct GameContext;

// What a frame began with, to tell afterwards whether play began during it.
struct FrameStart {
  int32_t GameState;
  int32_t Lives;
};
FrameStart NoteFrameStart(const GameContext& game);
// Play begins, unpaused, when the level intro ends or when the level starts again after a lost
// life; both run their whole animation inside the frame.
bool PlayBegan(const FrameStart& start, const GameContext& game);

// Pauses a game in play: clears the keys and keeps a snapshot of the screen to scramble.
void EnterPause(GameContext& game);
// Enters the pause on P, leaves it on any other key; returns whether the game is paused.
bool UpdatePause(GameContext& game);
// Takes the frame while paused: scrambles blocks around the message box and repaints.
bool PauseFrame(GameContext& game);

}  // namespace kv
