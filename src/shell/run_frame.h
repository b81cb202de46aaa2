#pragma once

namespace kv {

struct GameContext;

// One frame: the pause may take it; otherwise the ticks advance, the current screen's
// handler runs and, if the screen did not change, the picture is repainted once.
void RunFrame(GameContext& game);

// Advances a tick counter, 65535 wrapping to 0.
int AdvanceTick(int tick);

}  // namespace kv
