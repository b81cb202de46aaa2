/*
 * Stands in for a display and an audio device by counting repaints, keeping the last picture as
 * RGB and timing sounds against nowMs_, which moves only through Sleep and AdvanceMs. PrepareSound
 * stores a duration, StartSound notes the starting time, and SoundPlaying compares the two.
 */
#include "platform/headless_host.h"

#include "platform/palette_conversion.h"
#include "platform/wave_info.h"

namespace kv {

void HeadlessHost::Repaint(const uint8_t* pixels, int width, int height, const uint32_t* palette,
                           bool paced) {
  ++repaintCount_;
  if (paced) ++pacedRepaintCount_;
  if (keepVisible_) {
    visibleWidth_ = width;
    visibleHeight_ = height;
    visible_.resize(static_cast<size_t>(width) * height);
    ConvertThroughPalette(pixels, visible_.size(), palette, 0, visible_.data());
  }
  if (repaintListener_) repaintListener_();
}

void HeadlessHost::PrepareSound(int id, const uint8_t* wave, size_t length) {
  const auto info = ReadPlayableWave(wave, length, kVoiceFormat);
  if (info) durations_[id] = info->DurationMs();
}

void HeadlessHost::ForgetSounds() {
  StopSound();
  durations_.clear();
}

void HeadlessHost::StartSound(int id, bool loop) {
  // A sound without a stored duration is ignored, and whatever was playing goes on.
  if (durations_.find(id) == durations_.end()) return;
  playingId_ = id;
  looping_ = loop;
  startedMs_ = nowMs_;
}

void HeadlessHost::StopSound() { playingId_ = -1; }

bool HeadlessHost::SoundPlaying() {
  if (playingId_ < 0) return false;
  if (looping_) return true;
  // The end is noticed only when asked, so PlayingId can still name a finished sound until this
  // runs.
  if (nowMs_ - startedMs_ >= durations_[playingId_]) playingId_ = -1;
  return playingId_ >= 0;
}

SystemFacts HeadlessHost::GetSystemFacts(const std::filesystem::path& folder) {
  return injectedFacts_ ? *injectedFacts_ : ReadLinuxSystemFacts(folder);
}

void HeadlessHost::Tell(const std::string& line) {
  told_.push_back(line);
  Host::Tell(line);
}

}  // namespace kv
