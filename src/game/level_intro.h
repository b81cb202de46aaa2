#pragma once

namespace kv {

struct GameContext;

// The level intro, whole within one frame: the maze just left slides down out of view while
// the next one slides in under a box naming it, 89 pictures each shown at once. Ends in play.
void LevelIntro(GameContext& game);

}  // namespace kv
