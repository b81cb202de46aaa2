// The real-clock frame loop on a clock of the test's own: when frames run, and in what order
// they and the input meet the game, with and without frames gathered while the picture stands.
#include "platform/real_clock_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/window_events.h"

namespace kv {
namespace {

// Records what reaches the game, stamped with the loop's clock.
class LogEvents : public WindowEvents {
 public:
  explicit LogEvents(const double& clock) : clock_(clock) {}
  std::vector<std::string> log;
  bool timer = true;
  void FormKeyDown(int key) override { Note("key " + std::to_string(key)); }
  void FormKeyUp(int) override {}
  void ScreenMouseDown(int, int) override {}
  void ScreenMouseMove(int, int) override {}
  void ScreenMouseUp(int, int) override {}
  void ThreadedTimer1Timer() override { Note("frame"); }
  void AppDeactivate() override {}
  void AppActivate() override {}
  void AppMinimise() override {}
  void AppRestore() override {}
  void CloseRequested() override {}
  bool TimerEnabled() const override { return timer; }

 private:
  void Note(const std::string& what) {
    log.push_back(what + " at " + std::to_string(static_cast<int>(clock_)));
  }
  const double& clock_;
};

// Key presses that come at set times; a wait ends at its timeout or at the next press, and the
// loop ends at `endMs`.
class FakeLoop : public RealClockLoop {
 public:
  struct Press {
    double atMs;
    int key;
  };
  FakeLoop(std::vector<Press> presses, double endMs, int framesPerWake)
      : presses_(std::move(presses)), endMs_(endMs), framesPerWake_(framesPerWake) {}
  double clock = 0;
  std::vector<int> timeouts;
  void Run(WindowEvents& events) { RunFrames(events); }

 protected:
  double ClockMs() const override { return clock; }
  bool Ended() const override { return clock >= endMs_; }
  void WaitForInput(int timeoutMs) override {
    timeouts.push_back(timeoutMs);
    const double until = clock + (timeoutMs < 0 ? 1000 : timeoutMs);
    const double press = next_ < presses_.size() ? presses_[next_].atMs : until;
    clock = std::max(clock, std::min(until, press));
  }
  // As the page's host does, the player's input ends the gathering.
  void HandleInput(WindowEvents& events) override {
    while (next_ < presses_.size() && presses_[next_].atMs <= clock) {
      events.FormKeyDown(presses_[next_++].key);
      framesPerWake_ = 1;
    }
  }
  int FramesPerWake() override { return framesPerWake_; }

 private:
  std::vector<Press> presses_;
  size_t next_ = 0;
  double endMs_;
  int framesPerWake_;
};

std::vector<std::string> RunLoop(std::vector<FakeLoop::Press> presses, double endMs,
                                 int framesPerWake, std::vector<int>* timeouts = nullptr) {
  FakeLoop loop(std::move(presses), endMs, framesPerWake);
  LogEvents events(loop.clock);
  loop.Run(events);
  if (timeouts != nullptr) *timeouts = loop.timeouts;
  return events.log;
}

TEST(RealClockLoop, RunsAFrameEveryPeriodAndInputWhenItComes) {
  std::vector<int> timeouts;
  const auto log = RunLoop({{80, 37}}, 170, 1, &timeouts);
  EXPECT_EQ(log, (std::vector<std::string>{"frame at 55", "key 37 at 80", "frame at 110",
                                           "frame at 165"}));
  EXPECT_EQ(timeouts, (std::vector<int>{55, 55, 30, 55, 55}));
}

TEST(RealClockLoop, GatheredFramesRunTogetherAtTheLastOnesTime) {
  std::vector<int> timeouts;
  const auto log = RunLoop({}, 445, 4, &timeouts);
  // One wake for four frames, each still counted from the one before.
  EXPECT_EQ(log, (std::vector<std::string>{"frame at 220", "frame at 220", "frame at 220",
                                           "frame at 220", "frame at 440", "frame at 440",
                                           "frame at 440", "frame at 440"}));
  EXPECT_EQ(timeouts.front(), 220);
}

TEST(RealClockLoop, InputWakingAGatheringLoopComesAfterTheFramesDueBeforeIt) {
  // Two frames (55, 110) fell due before the press at 130; the third comes after it, on its
  // own time again.
  const auto log = RunLoop({{130, 40}}, 170, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"frame at 130", "frame at 130", "key 40 at 130",
                                           "frame at 165"}));
}

TEST(RealClockLoop, NoFramesWhileTheTimerIsOff) {
  FakeLoop loop({{500, 13}}, 2100, 4);
  LogEvents events(loop.clock);
  events.timer = false;
  loop.Run(events);
  EXPECT_EQ(events.log, (std::vector<std::string>{"key 13 at 500"}));
  EXPECT_EQ(loop.timeouts.front(), -1);
}

}  // namespace
}  // namespace kv
