#pragma once

namespace kv {

struct Machinery;
struct PlayState;

// One frame: the pause may take it; otherwise the ticks advance, the current screen's
// handler runs and, if the screen did not change, the picture is repainted once. Returns true
// when the player chose to end the program, which the window then does.
bool RunFrame(PlayState& game, Machinery& machine);

}  // namespace kv
