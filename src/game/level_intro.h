#pragma once

namespace kv {

struct Machinery;
struct PlayState;

// The level intro, whole within one frame: the maze just left slides down out of view while
// the next one slides in under a box naming it, 89 pictures each shown at once. Ends in play.
void LevelIntro(PlayState& game, Machinery& machine);

}  // namespace kv
