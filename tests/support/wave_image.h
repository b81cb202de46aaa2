#pragma once
#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace kv::testing {

// A complete 8-bit mono PCM RIFF/WAVE image that lasts durationMs at 8000 samples per second;
// the samples are a ramp starting at `first`, so that two images can be told apart.
inline std::vector<uint8_t> WaveImage(int durationMs, uint8_t first = 0) {
  constexpr int kRate = 8000;
  const int samples = durationMs * kRate / 1000;
  std::vector<uint8_t> wave(44 + static_cast<size_t>(samples));
  auto tag = [&](size_t at, const char* text) {
    for (int i = 0; i < 4; ++i) wave[at + i] = static_cast<uint8_t>(text[i]);
  };
  auto put16 = [&](size_t at, int value) {
    wave[at] = static_cast<uint8_t>(value);
    wave[at + 1] = static_cast<uint8_t>(value >> 8);
  };
  tag(0, "RIFF");
  WriteInt32LE(&wave[4], static_cast<int32_t>(wave.size() - 8));
  tag(8, "WAVE");
  tag(12, "fmt ");
  WriteInt32LE(&wave[16], 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  WriteInt32LE(&wave[24], kRate);
  WriteInt32LE(&wave[28], kRate);  // bytes per second
  put16(32, 1);                    // block align
  put16(34, 8);                    // bits per sample
  tag(36, "data");
  WriteInt32LE(&wave[40], samples);
  for (int i = 0; i < samples; ++i)
    wave[44 + static_cast<size_t>(i)] = static_cast<uint8_t>(first + i);
  return wave;
}

}  // namespace kv::testing
