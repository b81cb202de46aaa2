#include "platform/wave_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/bytes.h"

namespace kv {
namespace {

std::vector<uint8_t> Wave(int sampleRate, int channels, uint32_t dataBytes, uint32_t claimed) {
  std::vector<uint8_t> w(44 + dataBytes, 0);
  auto put = [&](size_t at, const char* tag) {
    for (int i = 0; i < 4; ++i) w[at + i] = static_cast<uint8_t>(tag[i]);
  };
  put(0, "RIFF");
  WriteInt32LE(&w[4], static_cast<int32_t>(36 + dataBytes));
  put(8, "WAVE");
  put(12, "fmt ");
  WriteInt32LE(&w[16], 16);
  w[20] = 1;  // PCM
  w[22] = static_cast<uint8_t>(channels);
  WriteInt32LE(&w[24], sampleRate);
  WriteInt32LE(&w[28], sampleRate * channels * 2);
  w[32] = static_cast<uint8_t>(channels * 2);
  w[34] = 16;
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

}  // namespace
}  // namespace kv
