#pragma once

namespace kv {

struct GameContext;

// Pauses a game in play: clears the keys and keeps a snapshot of the screen to scramble.
void EnterPause(GameContext& game);
// Enters the pause on P, leaves it on any other key; returns whether the game is paused.
bool UpdatePause(GameContext& game);
// Takes the frame while paused: scrambles blocks around the message box and repaints.
bool PauseFrame(GameContext& game);

}  // namespace kv
