#include "platform/wave_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/bytes.h"

namespace kv {
namespace {

std::vector<uint8_t> Wave(int sampleRate, int channels, uint32_t dataBytes, uint32_t claimed,
                          int bits = 16, int format = 1) {
  std::vector<uint8_t> w(44 + dataBytes, 0);
  auto put = [&](size_t at, const char* tag) {
    for (int i = 0; i < 4; ++i) w[at + i] = static_cast<uint8_t>(tag[i]);
  };
  put(0, "RIFF");
  WriteInt32LE(&w[4], static_cast<int32_t>(36 + dataBytes));
  put(8, "WAVE");
  put(12, "fmt ");
  WriteInt32LE(&w[16], 16);
  w[20] = static_cast<uint8_t>(format);  // 1 PCM, 3 float
  w[22] = static_cast<uint8_t>(channels);
  WriteInt32LE(&w[24], sampleRate);
  WriteInt32LE(&w[28], sampleRate * channels * bits / 8);
  w[32] = static_cast<uint8_t>(channels * bits / 8);
  w[34] = static_cast<uint8_t>(bits);
  put(36, "data");
  WriteInt32LE(&w[40], static_cast<int32_t>(claimed));
  return w;
}

TEST(WaveInfo, DurationComesFromTheDataChunk) {
  const auto wave = Wave(22050, 1, 22050 * 2, 22050 * 2);
  const auto info = ReadWaveInfo(wave.data(), wave.size());
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->DurationMs(), 1000);
  EXPECT_EQ(info->dataOffset, 44u);
}

TEST(WaveInfo, DamagedImagesAreRejected) {
  const auto good = Wave(8000, 2, 400, 400);
  EXPECT_FALSE(ReadWaveInfo(good.data(), 11));        // shorter than the header
  EXPECT_FALSE(ReadWaveInfo(good.data(), 43));        // data chunk cut off
  const auto lying = Wave(8000, 2, 400, 0x7FFFFFF0);  // data longer than the image
  EXPECT_FALSE(ReadWaveInfo(lying.data(), lying.size()));
  auto notWave = good;
  notWave[8] = 'X';
  EXPECT_FALSE(ReadWaveInfo(notWave.data(), notWave.size()));
  auto compressed = good;
  compressed[20] = 2;
  EXPECT_FALSE(ReadWaveInfo(compressed.data(), compressed.size()));
  EXPECT_FALSE(ReadWaveInfo(nullptr, 0));
}

TEST(WaveInfo, OnlyFormatsThatPlayAreAccepted) {
  const struct {
    int rate, channels, bits, format;
    bool accepted;
  } cases[] = {
      {22050, 1, 16, 1, true},  {44100, 2, 8, 1, true},   {48000, 2, 24, 1, true},
      {96000, 1, 32, 1, true},  {44100, 2, 32, 3, true},  {4000, 1, 16, 1, true},
      {192000, 2, 16, 1, true}, {3999, 1, 16, 1, false},  {192001, 1, 16, 1, false},
      {1, 1, 16, 1, false},     {22050, 0, 16, 1, false}, {22050, 3, 16, 1, false},
      {22050, 1, 12, 1, false}, {22050, 1, 64, 3, false}, {22050, 1, 16, 3, false},
      {22050, 1, 16, 2, false}, {22050, 1, 0, 1, false},
  };
  for (const auto& c : cases) {
    const auto wave = Wave(c.rate, c.channels, 64, 64, c.bits, c.format);
    const auto info = ReadWaveInfo(wave.data(), wave.size());
    EXPECT_EQ(info.has_value(), c.accepted) << c.rate << " Hz, " << c.channels << " channels, "
                                            << c.bits << " bits, format " << c.format;
    if (info) {
      EXPECT_EQ(info->floatSamples, c.format == 3);
    }
  }
}

// A wave of a few bytes at a low rate grows when converted to the voice's rate; the check
// counts what it grows to, not what the file holds.
TEST(WaveInfo, AWaveThatWouldGrowPastTheCapIsNotPlayable) {
  // 4 000 Hz, 8 bits, mono to 44 100 Hz stereo 16 bits: each byte becomes about 44.
  const uint32_t fits = 300000;   // about 13 MB converted
  const uint32_t grows = 400000;  // about 17.6 MB converted
  const auto small = Wave(4000, 1, fits, fits, 8);
  const auto large = Wave(4000, 1, grows, grows, 8);
  ASSERT_TRUE(ReadWaveInfo(large.data(), large.size()));
  EXPECT_EQ(ConvertedBytes(*ReadWaveInfo(small.data(), small.size()), kVoiceFormat),
            int64_t{3307500} * 4);
  EXPECT_TRUE(ReadPlayableWave(small.data(), small.size(), kVoiceFormat));
  EXPECT_FALSE(ReadPlayableWave(large.data(), large.size(), kVoiceFormat));
  // The same bytes at the voice's own rate stay the same number of samples.
  const auto atVoiceRate = Wave(44100, 2, grows, grows);
  EXPECT_EQ(ConvertedBytes(*ReadWaveInfo(atVoiceRate.data(), atVoiceRate.size()), kVoiceFormat),
            grows);
}

// A second format chunk after the first, both before the data: a check that judged the size by
// one and a player that decoded by the other would grow 8 MB of 4 000 Hz mono bytes to
// hundreds of megabytes. Such a wave is refused, whichever of the two would pass alone.
TEST(WaveInfo, AWaveWithTwoFormatChunksIsRefused) {
  constexpr uint32_t kDataBytes = 8u << 20;
  const auto slow = Wave(4000, 1, 0, 0, 8);
  const auto fast = Wave(192000, 2, kDataBytes, kDataBytes, 32);
  // RIFF header and the slow format, then the fast one's format and data chunks.
  std::vector<uint8_t> twice(slow.begin(), slow.begin() + 36);
  twice.insert(twice.end(), fast.begin() + 12, fast.end());
  WriteInt32LE(&twice[4], static_cast<int32_t>(twice.size() - 8));
  EXPECT_FALSE(ReadWaveInfo(twice.data(), twice.size()));
  EXPECT_FALSE(ReadPlayableWave(twice.data(), twice.size(), kVoiceFormat));
  // Either format alone is a wave the check can judge.
  EXPECT_TRUE(ReadPlayableWave(fast.data(), fast.size(), kVoiceFormat));
  std::vector<uint8_t> slowData(slow.begin(), slow.begin() + 36);
  slowData.insert(slowData.end(), fast.begin() + 36, fast.end());
  WriteInt32LE(&slowData[4], static_cast<int32_t>(slowData.size() - 8));
  ASSERT_TRUE(ReadWaveInfo(slowData.data(), slowData.size()));
  EXPECT_FALSE(ReadPlayableWave(slowData.data(), slowData.size(), kVoiceFormat))
      << "4 000 Hz mono 8 bits grows past the cap";
}

}  // namespace
}  // namespace kv
