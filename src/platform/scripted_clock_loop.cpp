/*
 * Runs numbered frames on the game the input hook returns, until that hook returns none or
 * afterFrame returns false.
 */
#include "platform/scripted_clock_loop.h"

#include "platform/frame_period.h"
#include "platform/headless_host.h"
#include "platform/window_events.h"

namespace kv {

void RunScriptedClock(const ScriptedFrameHooks& hooks) {
  for (int64_t frame = 1;; ++frame) {
    const std::optional<ScriptedGame> game = hooks.input(frame);
    if (!game) return;
    game->host->AdvanceMs(kFramePeriodMs);
    // Only beforeFrame may be left empty; the other hooks are called untested.
    if (hooks.beforeFrame) hooks.beforeFrame(frame);
    if (!game->host->Terminated() && game->events->TimerEnabled())
      game->events->ThreadedTimer1Timer();
    if (!hooks.afterFrame(frame)) return;
  }
}

}  // namespace kv
