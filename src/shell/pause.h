#pragma once

namespace kv {

struct Machinery;
struct PlayState;

// Pauses a game in play: clears the keys and keeps a snapshot of the screen to scramble.
void EnterPause(PlayState& game, Machinery& machine);
// Enters the pause on P, leaves it on any other key; returns whether the game is paused.
bool UpdatePause(PlayState& game, Machinery& machine);
// Takes the frame while paused: scrambles blocks around the message box and repaints.
bool PauseFrame(PlayState& game, Machinery& machine);

}  // namespace kv
