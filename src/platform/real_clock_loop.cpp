#include "platform/real_clock_loop.h"

#include <cmath>

#include "platform/frame_period.h"
#include "platform/window_events.h"

namespace kv {

void RealClockLoop::RunFrames(WindowEvents& events) {
  double nextFrame = ClockMs() + kFramePeriodMs;
  bool timerWasEnabled = false;
  while (!Ended()) {
    const bool timerEnabled = events.TimerEnabled();
    // A timer switched on counts its first frame period from now.
    if (timerEnabled && !timerWasEnabled) nextFrame = ClockMs() + kFramePeriodMs;
    timerWasEnabled = timerEnabled;
    int timeout = -1;
    if (timerEnabled) timeout = static_cast<int>(std::ceil(std::fmax(0.0, nextFrame - ClockMs())));
    const int own = UntilOwnInputMs();
    if (own >= 0 && (timeout < 0 || own < timeout)) timeout = own;
    AwaitInput(timeout, events);
    if (Ended()) break;
    AfterInput(events);
    if (events.TimerEnabled() && timerWasEnabled && ClockMs() >= nextFrame) {
      Frame(events);
      nextFrame = ClockMs() + kFramePeriodMs;
    }
    AfterPass();
  }
}

void RealClockLoop::Frame(WindowEvents& events) { events.ThreadedTimer1Timer(); }

}  // namespace kv
