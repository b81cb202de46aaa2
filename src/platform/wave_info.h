#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kv {

struct WaveInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  size_t dataOffset = 0;  // of the sample bytes within the image
  size_t dataLength = 0;
  int64_t DurationMs() const;
};

// Reads the format and the sample data's place from a RIFF/WAVE image; every chunk length is
// checked against the image. Nothing for an image that is not a PCM wave.
std::optional<WaveInfo> ReadWaveInfo(const uint8_t* wave, size_t length);

}  // namespace kv
