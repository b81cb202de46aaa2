#pragma once
#include <cstdint>

namespace kv {

struct Machinery;
struct PlayState;

// The menu's Start (MenuSelection 1) and Crack Level (2): a new game from level 1, or a
// homework game on ChosenLevel. Ends in the level intro.
void StartGame(PlayState& game, Machinery& machine);
// A new game whose first level is firstLevel: what StartGame does once it has chosen.
void StartGameAt(PlayState& game, Machinery& machine, int32_t firstLevel, bool homework);

}  // namespace kv
