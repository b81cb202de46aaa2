#pragma once
#include <cstdint>

namespace kv {

struct Machinery;
struct PlayState;

// What a frame began with, to tell afterwards whether play began during it.
struct FrameStart {
  int32_t GameState;
  int32_t Lives;
};
FrameStart NoteFrameStart(const PlayState& game);
// Play begins, unpaused, when the level intro ends or when the level starts again after a lost
// life; both run their whole animation inside the frame.
bool PlayBegan(const FrameStart& start, const PlayState& game);

// Pauses a game in play: clears the keys and keeps a snapshot of the screen to scramble.
void EnterPause(PlayState& game, Machinery& machine);
// Enters the pause on P, leaves it on any other key; returns whether the game is paused.
bool UpdatePause(PlayState& game, Machinery& machine);
// Takes the frame while paused: scrambles blocks around the message box and repaints.
bool PauseFrame(PlayState& game, Machinery& machine);

}  // namespace kv
