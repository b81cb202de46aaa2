#include "platform/real_clock_loop.h"

#include <algorithm>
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
    const int gathering = timerEnabled ? std::max(1, FramesPerWake()) : 1;
    int timeout = -1;
    if (timerEnabled) {
      const double lastDue = nextFrame + (gathering - 1) * kFramePeriodMs;
      timeout = static_cast<int>(std::ceil(std::fmax(0.0, lastDue - ClockMs())));
    }
    const int own = UntilOwnInputMs();
    if (own >= 0 && (timeout < 0 || own < timeout)) timeout = own;
    WaitForInput(timeout);
    if (gathering > 1) {
      // The frames that fell due while the loop slept, each on its own due time.
      for (int frame = 0;
           frame < gathering && !Ended() && events.TimerEnabled() && ClockMs() >= nextFrame;
           ++frame) {
        Frame(events);
        nextFrame += kFramePeriodMs;
      }
      // Behind even so (the machine was busy): the next frame a period from now, not at once.
      if (ClockMs() >= nextFrame) nextFrame = ClockMs() + kFramePeriodMs;
      if (Ended()) break;
    }
    HandleInput(events);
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
