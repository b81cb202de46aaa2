#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace kv {

// A host without a display or an audio device. Its clock is the run's own: the timer events
// the driver reports (55 ms each) and the game's sleeps. A sound "plays" for its wave's length
// in that time, so declining while busy behaves as it would for a player and runs repeat.
class HeadlessHost : public Host {
 public:
  void Repaint(const uint8_t* pixels, int width, int height, const uint32_t* palette,
               bool paced) override;
  void Minimise() override { ++minimiseCount_; }
  void Terminate() override { terminated_ = true; }
  void Sleep(int milliseconds) override { nowMs_ += milliseconds; }
  uint32_t ClockSeed() override { return clockSeed_; }

  void PrepareSound(int id, const uint8_t* wave, size_t length) override;
  void ForgetSounds() override;
  void StartSound(int id, bool loop) override;
  void StopSound() override;
  bool SoundPlaying() override;
  // The injected facts if a test set some, else this machine's facts for the game folder.
  SystemFacts GetSystemFacts(const std::filesystem::path& folder) override;
  // Kept for the driver, and shown on stderr as the game's window would.
  void Tell(const std::string& line) override;

  // Driver side.
  void AdvanceMs(int64_t ms) { nowMs_ += ms; }
  int64_t NowMs() const { return nowMs_; }
  void SetClockSeed(uint32_t seed) { clockSeed_ = seed; }
  bool Terminated() const { return terminated_; }
  int MinimiseCount() const { return minimiseCount_; }
  int RepaintCount() const { return repaintCount_; }
  int PacedRepaintCount() const { return pacedRepaintCount_; }
  // Called after every picture shown, with that picture visible.
  void SetRepaintListener(std::function<void()> listener) {
    repaintListener_ = std::move(listener);
  }
  // Whether each picture shown is converted for VisibleRgb (on by default). A driver that never
  // looks at the pictures, such as a long soak, saves the conversion of every repaint.
  void SetKeepVisible(bool keep) { keepVisible_ = keep; }
  // The last picture shown, converted through its palette (0xRRGGBB per pixel).
  const std::vector<uint32_t>& VisibleRgb() const { return visible_; }
  int VisibleWidth() const { return visibleWidth_; }
  int VisibleHeight() const { return visibleHeight_; }
  int PlayingId() const { return playingId_; }
  void SetSystemFacts(const SystemFacts& facts) { injectedFacts_ = facts; }
  const std::vector<std::string>& Told() const { return told_; }

 private:
  int64_t nowMs_ = 0;
  uint32_t clockSeed_ = 1;
  bool terminated_ = false;
  int minimiseCount_ = 0;
  int repaintCount_ = 0;
  int pacedRepaintCount_ = 0;
  std::function<void()> repaintListener_;
  bool keepVisible_ = true;
  std::vector<uint32_t> visible_;
  int visibleWidth_ = 0;
  int visibleHeight_ = 0;
  std::map<int, int64_t> durations_;
  int playingId_ = -1;
  bool looping_ = false;
  int64_t startedMs_ = 0;
  std::optional<SystemFacts> injectedFacts_;
  std::vector<std::string> told_;
};

}  // namespace kv
