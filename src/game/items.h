#pragma once

namespace kv {

struct Machinery;
struct PlayState;
struct SoundBank;

// Collects the item on the player's target cell: its effect, its points and 113 points per
// unit of its code.
void CollectItem(PlayState& game, SoundBank& sound);
// The end of a fall: one life less and the level again from its checkpoint, or the end of the
// game when no life is left.
void LoseLife(PlayState& game, Machinery& machine);
// The exit reached: level, time and lives bonus, then the next level's intro or the end of
// the game.
void CompleteLevel(PlayState& game);
// The time is out: every floor but exits, holes and key gaps crumbles, and only items on exits
// the player is not on or heading for survive.
void TimeOut(PlayState& game);

}  // namespace kv
