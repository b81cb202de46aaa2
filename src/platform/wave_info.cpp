#include "platform/wave_info.h"

#include <cstring>

#include "base/bytes.h"

namespace kv {

int64_t WaveInfo::DurationMs() const {
  const int64_t bytesPerSecond =
      static_cast<int64_t>(sampleRate) * channels * ((bitsPerSample + 7) / 8);
  if (bytesPerSecond <= 0) return 0;
  return static_cast<int64_t>(dataLength) * 1000 / bytesPerSecond;
}

std::optional<WaveInfo> ReadWaveInfo(const uint8_t* wave, size_t length) {
  if (wave == nullptr || length < 12 || std::memcmp(wave, "RIFF", 4) != 0 ||
      std::memcmp(wave + 8, "WAVE", 4) != 0)
    return std::nullopt;
  WaveInfo info;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= length) {
    const uint8_t* chunk = wave + at;
    const size_t size = ReadUint32LE(chunk + 4);
    const size_t body = at + 8;
    if (size > length - body) return std::nullopt;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16 || ReadUint16LE(wave + body) != 1) return std::nullopt;  // PCM only
      info.channels = ReadUint16LE(wave + body + 2);
      info.sampleRate = static_cast<int>(ReadUint32LE(wave + body + 4));
      info.bitsPerSample = ReadUint16LE(wave + body + 14);
      haveFormat = info.channels > 0 && info.sampleRate > 0 && info.bitsPerSample > 0;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return std::nullopt;
      info.dataOffset = body;
      info.dataLength = size;
      return info;
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace kv
