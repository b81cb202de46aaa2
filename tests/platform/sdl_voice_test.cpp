// The window's one voice on SDL_mixer, under SDL's dummy audio driver (which mixes in real
// time into nothing): a stopped or replaced sound lets the game go on at once while its tail
// fades on a channel of its own, and however fast sounds follow each other, the newest always
// plays.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/sdl_host.h"
#include "support/dummy_sdl_host.h"
#include "support/wave_image.h"

namespace kv {
namespace {

class SdlVoice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::OpenUnderDummyDrivers(host_));
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0) << "no audio: " << SDL_GetError();
    for (int id = 1; id <= 3; ++id) {
      waves_.push_back(testing::WaveImage(2000, static_cast<uint8_t>(id * 40)));
      host_.PrepareSound(id, waves_.back().data(), waves_.back().size());
    }
  }

  // Channels still sounding: the voice and the tails not yet ended.
  static int Sounding() { return Mix_Playing(-1); }

  // Waits (at most a second) for the tails to end; true when only `left` channels sound.
  static bool TailsEnd(int left) {
    for (int waited = 0; waited < 1000 && Sounding() > left; waited += 10) SDL_Delay(10);
    return Sounding() == left;
  }

  std::vector<std::vector<uint8_t>> waves_;
  SdlHost host_;
};

TEST_F(SdlVoice, AStoppedSoundIsOverForTheGameAtOnceAndItsTailEndsSoonAfter) {
  host_.StartSound(1, true);
  EXPECT_TRUE(host_.SoundPlaying());
  host_.StopSound();
  EXPECT_FALSE(host_.SoundPlaying());
  EXPECT_TRUE(TailsEnd(0)) << Sounding() << " channels still sound";
  host_.StopSound();           // nothing to stop
  host_.StartSound(7, false);  // no such sound: nothing plays
  EXPECT_FALSE(host_.SoundPlaying());
  EXPECT_EQ(Sounding(), 0);
}

// More sounds than channels, each replacing the last before its tail has ended: when every
// channel holds a tail, the oldest is cut and the new sound still plays.
TEST_F(SdlVoice, TheNewestSoundPlaysWhenEveryChannelHoldsATail) {
  for (int start = 0; start < 10; ++start) {
    host_.StartSound(1 + start % 3, true);
    ASSERT_TRUE(host_.SoundPlaying()) << "start " << start;
  }
  EXPECT_TRUE(TailsEnd(1)) << Sounding() << " channels still sound";
  EXPECT_TRUE(host_.SoundPlaying());
}

// Leaving the game: the last sound fades too, and nothing sounds once the sounds are gone.
TEST_F(SdlVoice, ForgettingTheSoundsLeavesNothingSounding) {
  host_.StartSound(2, true);
  host_.StartSound(3, true);
  host_.ForgetSounds();
  EXPECT_FALSE(host_.SoundPlaying());
  EXPECT_EQ(Sounding(), 0);
  host_.StartSound(2, false);  // forgotten
  EXPECT_FALSE(host_.SoundPlaying());
}

}  // namespace
}  // namespace kv
