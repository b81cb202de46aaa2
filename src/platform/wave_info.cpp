/*
 * Walks the chunks of a RIFF/WAVE image held in memory until it has a format and the place of the
 * samples, then works out playing time and converted size from those numbers alone.
 * ReadPlayableWave joins the two steps: it parses first and then refuses by converted size. No
 * samples are copied; WaveInfo carries only an offset and a length, so they have to be read from
 * the same image.
 */
#include "platform/wave_info.h"

#include <cstring>

#include "base/bytes.h"

namespace kv {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;

bool SupportedFormat(const WaveInfo& info) {
  const bool bitsFit = info.floatSamples ? info.bitsPerSample == 32
                                         : info.bitsPerSample == 8 || info.bitsPerSample == 16 ||
                                               info.bitsPerSample == 24 || info.bitsPerSample == 32;
  return bitsFit && (info.channels == 1 || info.channels == 2) && info.sampleRate >= kMinWaveRate &&
         info.sampleRate <= kMaxWaveRate;
}

}  // namespace

// Bits are rounded up to whole bytes, and a WaveInfo never filled in gives 0 rather than a
// division by zero.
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
  // A chunk header takes eight bytes; this test also keeps the subtraction below from wrapping.
  while (at + 8 <= length) {
    const uint8_t* chunk = wave + at;
    const size_t size = ReadUint32LE(chunk + 4);
    const size_t body = at + 8;
    // Compared with what is left, since body + size could overflow a 32-bit size_t.
    if (size > length - body) return std::nullopt;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // Players disagree on which of two formats counts (SDL takes the first); a wave that
      // names two is refused rather than judged by one and played by the other.
      if (haveFormat || size < 16) return std::nullopt;
      const uint16_t format = ReadUint16LE(wave + body);
      if (format != kFormatPcm && format != kFormatFloat) return std::nullopt;
      info.floatSamples = format == kFormatFloat;
      info.channels = ReadUint16LE(wave + body + 2);
      // A rate too large for int turns negative here, and SupportedFormat then refuses it.
      info.sampleRate = static_cast<int>(ReadUint32LE(wave + body + 4));
      info.bitsPerSample = ReadUint16LE(wave + body + 14);
      if (!SupportedFormat(info)) return std::nullopt;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The walk ends at the first data chunk, so the format has to come before it.
      if (!haveFormat) return std::nullopt;
      info.dataOffset = body;
      info.dataLength = size;
      return info;
    }
    // Chunks are padded to an even length: a 5-byte body at 20 puts the next header at 26.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

int64_t ConvertedBytes(const WaveInfo& info, const VoiceFormat& voice) {
  const int64_t frameBytes = int64_t{info.channels} * (info.bitsPerSample / 8);
  if (frameBytes <= 0 || info.sampleRate <= 0) return 0;
  // A partial frame at the end is dropped here, while the rate conversion rounds up: one frame at
  // 4000 Hz becomes 12 at 44100 Hz, or 48 bytes in 16-bit stereo.
  const int64_t frames = static_cast<int64_t>(info.dataLength) / frameBytes;
  // At most 2^32 frames times a rate ratio of at most 48: no overflow in 64 bits.
  const int64_t convertedFrames =
      (frames * voice.sampleRate + info.sampleRate - 1) / info.sampleRate;
  return convertedFrames * voice.channels * voice.bytesPerSample;
}

std::optional<WaveInfo> ReadPlayableWave(const uint8_t* wave, size_t length,
                                         const VoiceFormat& voice) {
  std::optional<WaveInfo> info = ReadWaveInfo(wave, length);
  if (!info || ConvertedBytes(*info, voice) > kMaxConvertedWaveBytes) return std::nullopt;
  return info;
}

}  // namespace kv
