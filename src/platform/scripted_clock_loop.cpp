#include "platform/scripted_clock_loop.h"

#include "platform/frame_period.h"
#include "platform/headless_host.h"
#include "platform/window_events.h"

namespace kv {

void RunScriptedClock(const ScriptedPeriodHooks& hooks) {
  for (int64_t period = 1;; ++period) {
    const std::optional<ScriptedGame> game = hooks.input(period);
    if (!game) return;
    game->host->AdvanceMs(kFramePeriodMs);
    if (hooks.beforeFrame) hooks.beforeFrame(period);
    if (!game->host->Terminated() && game->events->TimerEnabled())
      game->events->ThreadedTimer1Timer();
    if (!hooks.afterPeriod(period)) return;
  }
}

}  // namespace kv
