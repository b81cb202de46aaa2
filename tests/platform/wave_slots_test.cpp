// A wave in the sound bank that would explode when converted for the device (a tiny file at a
// rate of 1 Hz grows to gigabytes) is a silent slot in both hosts; a good one plays.
#include <gtest/gtest.h>

#include <vector>

#include "base/bytes.h"
#include "platform/headless_host.h"
#include "platform/sdl/sound_chunks.h"

namespace kv {
namespace {

std::vector<uint8_t> Wave16(int rate, uint32_t dataBytes) {
  std::vector<uint8_t> w(44 + dataBytes, 0);
  const char* tags[] = {"RIFF", "WAVE", "fmt ", "data"};
  const size_t at[] = {0, 8, 12, 36};
  for (int t = 0; t < 4; ++t)
    for (int i = 0; i < 4; ++i) w[at[t] + i] = static_cast<uint8_t>(tags[t][i]);
  WriteInt32LE(&w[4], static_cast<int32_t>(36 + dataBytes));
  WriteInt32LE(&w[16], 16);
  w[20] = 1;
  w[22] = 1;
  WriteInt32LE(&w[24], rate);
  WriteInt32LE(&w[28], rate * 2);
  w[32] = 2;
  w[34] = 16;
  WriteInt32LE(&w[40], static_cast<int32_t>(dataBytes));
  return w;
}

const std::vector<uint8_t> kGood = Wave16(22050, 22050);       // half a second
const std::vector<uint8_t> kExploding = Wave16(1, 16 * 1024);  // 8 192 samples at 1 Hz

TEST(WaveSlots, TheHeadlessHostPlaysOnlyAWaveThatPassesTheCheck) {
  HeadlessHost host;
  host.PrepareSound(1, kGood.data(), kGood.size());
  host.PrepareSound(2, kExploding.data(), kExploding.size());
  host.StartSound(2, false);
  EXPECT_FALSE(host.SoundPlaying());
  host.StartSound(1, false);
  EXPECT_TRUE(host.SoundPlaying());
  host.AdvanceMs(600);
  EXPECT_FALSE(host.SoundPlaying());
}

TEST(WaveSlots, TheWindowsVoiceConvertsAGoodWaveOnFirstPlayAndNeverTheOther) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0)
    GTEST_SKIP() << "no audio: " << SDL_GetError();
  {
    SoundChunks chunks;
    chunks.Prepare(1, kGood.data(), kGood.size());
    chunks.Prepare(2, kExploding.data(), kExploding.size());
    Mix_Chunk* first = chunks.Chunk(1);
    ASSERT_NE(first, nullptr);
    // Half a second at 44.1 kHz, 2 channels of 2 bytes.
    EXPECT_NEAR(static_cast<double>(first->alen), 88200.0, 400.0);
    EXPECT_EQ(chunks.Chunk(1), first);  // converted once
    EXPECT_EQ(chunks.Chunk(2), nullptr);
    EXPECT_EQ(chunks.Chunk(7), nullptr);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
}  // namespace kv
