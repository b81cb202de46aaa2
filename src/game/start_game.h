#pragma once
#include <cstdint>

namespace kv {

struct Machinery;
struct PlayState;

// A new game whose first level is firstLevel, a homework game when asked (the menu's Crack
// Level). Ends in the level intro.
void StartGameAt(PlayState& game, Machinery& machine, int32_t firstLevel, bool homework);

}  // namespace kv
