#pragma once

namespace kv {

class WindowEvents;

// The frame loop of a host on a real clock, the desktop's window and the page alike: it waits
// for the platform's input until the next frame is due, hands it on, and runs a frame every
// frame period while the game's timer is on. The next frame's period starts when the previous
// frame has returned, so a slow frame delays the next one instead of piling frames up behind it.
class RealClockLoop {
 public:
  virtual ~RealClockLoop() = default;

 protected:
  // Runs the loop until the host is told to terminate.
  void RunFrames(WindowEvents& events);

  virtual double ClockMs() const = 0;
  virtual bool Ended() const = 0;
  // Waits at most `timeoutMs` for input (-1: no frame is due, so as long as the host likes), not
  // at all when some is waiting.
  virtual void WaitForInput(int timeoutMs) = 0;
  // Hands the input that came to the game, until the game ends the run.
  virtual void HandleInput(WindowEvents& events) = 0;
  // The milliseconds until the host makes input of its own (a held pad arrow's repeat), -1 for
  // none; AfterInput makes it.
  virtual int UntilOwnInputMs() { return -1; }
  virtual void AfterInput(WindowEvents& events) { static_cast<void>(events); }
  // How many frames may fall due before the loop wakes for them. 1: every frame on its own
  // time. A host that knows a run of frames would show nothing (a picture standing still) may
  // let a few gather, because waking for each costs the machine more than the frame itself;
  // the gathered frames run back to back, and before the input that woke the loop early, so the
  // game sees its frames and the input in the order they came.
  virtual int FramesPerWake() { return 1; }
  // One frame: the game's timer event.
  virtual void Frame(WindowEvents& events);
  // After every pass of the loop, a frame run or not.
  virtual void AfterPass() {}
};

}  // namespace kv
