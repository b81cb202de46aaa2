#pragma once
#include <cstdint>

namespace kv {

// A sound cut off mid-wave clicks: its last sample drops to silence at once. A stopped or
// replaced sound is instead faded out over a few milliseconds, sample by sample, on a channel
// of its own while the next sound starts.
struct FadeOut {
  int lengthFrames = 1;  // frames from full volume to silence
  int doneFrames = 0;    // frames faded so far
};

// The milliseconds a fade takes.
inline constexpr int kFadeOutMs = 6;

// Scales interleaved 16-bit samples (frames of `channels` samples) along the fade, going on where
// the last call stopped; past its end every sample becomes silence.
void ApplyFadeOut(FadeOut& fade, int16_t* samples, int frames, int channels);

}  // namespace kv
