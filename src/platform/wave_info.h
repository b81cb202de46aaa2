#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace kv {

struct WaveInfo {
  bool floatSamples = false;  // IEEE float rather than integer PCM
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  size_t dataOffset = 0;  // of the sample bytes within the image
  size_t dataLength = 0;
  int64_t DurationMs() const;
};

// The sample format a voice plays at; a wave is converted to it before it is played.
struct VoiceFormat {
  int sampleRate = 0;
  int channels = 0;
  int bytesPerSample = 0;
};
// What the window's host asks the sound device for, and what the headless host stands for.
constexpr VoiceFormat kVoiceFormat{44100, 2, 2};

// The ranges of a wave we play: a sound bank's wave outside them is a silent slot.
constexpr int kMinWaveRate = 4000;
constexpr int kMaxWaveRate = 192000;
// The largest wave after conversion to the voice's format, about 95 seconds at 44.1 kHz stereo.
// A small wave at a very low rate would otherwise grow a thousandfold when converted.
constexpr int64_t kMaxConvertedWaveBytes = int64_t{16} << 20;

// Reads the format and the sample data's place from a RIFF/WAVE image; every chunk length is
// checked against the image. Nothing for an image that is not a wave we play: integer PCM of 8,
// 16, 24 or 32 bits or 32-bit float, one or two channels, 4 000 to 192 000 samples a second.
std::optional<WaveInfo> ReadWaveInfo(const uint8_t* wave, size_t length);

// The bytes the wave's samples take once converted to the voice's format.
int64_t ConvertedBytes(const WaveInfo& info, const VoiceFormat& voice);

// The one check both hosts make before a wave may play: a wave we play (above) whose converted
// samples stay under kMaxConvertedWaveBytes. Nothing otherwise.
std::optional<WaveInfo> ReadPlayableWave(const uint8_t* wave, size_t length,
                                         const VoiceFormat& voice);

}  // namespace kv
