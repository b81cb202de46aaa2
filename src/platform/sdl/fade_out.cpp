/*
 * Fades interleaved samples in place, keeping its position in the FadeOut between calls.
 */
#include "platform/sdl/fade_out.h"

namespace kv {

void ApplyFadeOut(FadeOut& fade, int16_t* samples, int frames, int channels) {
  for (int frame = 0; frame < frames; ++frame) {
    const int left = fade.lengthFrames - fade.doneFrames;
    // With lengthFrames 4 the gains run 4/4, 3/4, 2/4, 1/4, then 0.
    const int64_t gain = left > 0 ? left : 0;  // out of lengthFrames
    for (int c = 0; c < channels; ++c) {
      int16_t& sample = samples[frame * channels + c];
      sample = static_cast<int16_t>(sample * gain / fade.lengthFrames);
    }
    if (left > 0) ++fade.doneFrames;
  }
}

}  // namespace kv
