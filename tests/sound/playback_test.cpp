/*
 * Plays sounds from a small generated bank file on a headless host and checks which sound holds
 * the single voice after each request. Time is the host's own clock: it moves when a test advances
 * it and by the 10 ms an interrupting request takes, so ends of sounds can be checked to the
 * millisecond. The bank's log records each request and whether it was played, which tells a
 * declined request from one that was never made.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "platform/headless_host.h"
#include "sound/sound_bank.h"
#include "support/temp_folder.h"
#include "support/wave_image.h"

namespace kv {
namespace {

using testing::TempFolder;
using testing::WaveImage;

constexpr int kEffect = 1;     // lasts 100 ms
constexpr int kFootstep = 18;  // lasts 60 ms
constexpr int kMusic = 20;     // lasts 500 ms, looped
constexpr int kEmptySlot = 5;  // a record of length 0
// Within the bank's 33 slots, but BankFile writes no record for it.
constexpr int kPastTheFile = 25;

// Slot 0 and slot 5 are empty records; the file ends after slot 20.
std::vector<uint8_t> BankFile() {
  // Each record is a four-byte little-endian length followed by that many bytes of wave image. An
  // empty slot is a length of 0 with nothing after it, and it still keeps its place in the
  // numbering.
  std::vector<uint8_t> file;
  auto record = [&](const std::vector<uint8_t>& image) {
    uint8_t length[4];
    WriteInt32LE(length, static_cast<int32_t>(image.size()));
    file.insert(file.end(), length, length + 4);
    file.insert(file.end(), image.begin(), image.end());
  };
  for (int slot = 0; slot <= 20; ++slot) {
    if (slot == 0 || slot == kEmptySlot)
      record({});
    else
      record(WaveImage(slot == kEffect ? 100 : slot == kMusic ? 500 : 60));
  }
  return file;
}

class Playback : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("data/one.sf", BankFile());
    bank.host = &host;
    bank.log = &log;
    LoadSoundBank(bank, folder.Path());
    // Tests index the log from their own first request, so whatever loading may have put there is
    // dropped.
    log.requests.clear();
  }

  bool Playing(int id) { return host.SoundPlaying() && host.PlayingId() == id; }

  TempFolder folder;
  HeadlessHost host;
  SoundLog log;
  // Declared after host and log, so it is destroyed before the two objects it points to.
  SoundBank bank;
  uint8_t on = 1;  // the game's sound switch
};

TEST_F(Playback, AnEffectInterruptsMusicAndGivesTheVoiceTenMilliseconds) {
  PlayLooped(bank, on, kMusic);
  EXPECT_TRUE(Playing(kMusic));
  // The request at 0 ms costs 10 ms; the effect's own 10 ms then bring the clock to 20.
  EXPECT_EQ(host.NowMs(), 10);
  PlayEffect(bank, on, kEffect);
  EXPECT_TRUE(Playing(kEffect));
  EXPECT_EQ(host.NowMs(), 20);
}

TEST_F(Playback, EverySoundOfTheFilePlays) {
  for (int id = 1; id <= 20; ++id) {
    if (id == kEmptySlot) continue;
    // The clock is not advanced to let a sound end: each effect cuts off the one before it.
    PlayEffect(bank, on, id);
    EXPECT_TRUE(Playing(id)) << id;
  }
}

TEST_F(Playback, AnEffectInterruptsAnEffect) {
  // Only 10 of its 100 ms have passed when the footstep is asked for, so it is cut off.
  PlayEffect(bank, on, kEffect);
  PlayEffect(bank, on, kFootstep);
  EXPECT_TRUE(Playing(kFootstep));
}

TEST_F(Playback, IfIdleDeclinesWhileAnEffectPlaysAndPlaysOnceItHasEnded) {
  PlayEffect(bank, on, kEffect);  // starts at 0 ms, 100 ms long
  host.AdvanceMs(89);             // 99 ms in
  PlayIfIdle(bank, on, kFootstep);
  EXPECT_TRUE(Playing(kEffect));
  EXPECT_EQ(host.NowMs(), 99);  // no sleep after a request that does not interrupt
  // At 100 ms the effect has played its full length and the voice is free: the end itself no
  // longer counts as playing.
  host.AdvanceMs(1);
  EXPECT_FALSE(host.SoundPlaying());
  PlayIfIdle(bank, on, kFootstep);
  EXPECT_TRUE(Playing(kFootstep));
  EXPECT_EQ(host.NowMs(), 100);
  ASSERT_EQ(log.requests.size(), 3u);
  EXPECT_FALSE(log.requests[1].played);
  EXPECT_TRUE(log.requests[2].played);
}

TEST_F(Playback, LoopedMusicPlaysUntilStopped) {
  PlayLooped(bank, on, kMusic);
  // This is 120 times the wave's 500 ms, so only looping can keep it playing.
  host.AdvanceMs(60'000);
  EXPECT_TRUE(Playing(kMusic));
  PlayIfIdle(bank, on, kFootstep);
  EXPECT_TRUE(Playing(kMusic));
  StopSound(bank);
  EXPECT_FALSE(host.SoundPlaying());
  PlayIfIdle(bank, on, kFootstep);
  EXPECT_TRUE(Playing(kFootstep));
}

TEST_F(Playback, AnEffectPlaysOnceForItsWavesLength) {
  PlayEffect(bank, on, kFootstep);  // 60 ms from 0 ms
  // With the 10 ms of the request itself this makes 59 ms, one short of the end.
  host.AdvanceMs(49);
  EXPECT_TRUE(Playing(kFootstep));
  host.AdvanceMs(1);
  EXPECT_FALSE(host.SoundPlaying());
}

using PlayOperation = void (*)(SoundBank&, uint8_t, int);

struct OperationCase {
  const char* Name;
  PlayOperation Play;
};

void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.Name; }

const OperationCase kOperations[] = {
    {"PlayEffect", PlayEffect},
    {"PlayIfIdle", PlayIfIdle},
    {"PlayLooped", PlayLooped},
};

class EveryPlayOperation : public Playback, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(EveryPlayOperation, WithSoundOffStopsWhatPlaysAndPlaysNothing) {
  PlayLooped(bank, on, kMusic);
  on = 0;
  // The switch is judged before the kind of request: even PlayIfIdle, which otherwise yields to a
  // playing sound, stops the music here.
  GetParam().Play(bank, on, kEffect);
  EXPECT_FALSE(host.SoundPlaying());
  GetParam().Play(bank, on, kFootstep);
  EXPECT_FALSE(host.SoundPlaying());
  EXPECT_FALSE(log.requests.back().played);
}

TEST_P(EveryPlayOperation, AnEmptySlotLeavesTheCurrentSoundPlaying) {
  PlayLooped(bank, on, kMusic);
  // Slots 0 and 5 have empty records and 25 has none; all three must act alike, with the request
  // logged as not played.
  for (int id : {0, kEmptySlot, kPastTheFile}) {
    GetParam().Play(bank, on, id);
    EXPECT_TRUE(Playing(kMusic)) << "slot " << id;
    EXPECT_FALSE(log.requests.back().played);
  }
}

INSTANTIATE_TEST_SUITE_P(Operations, EveryPlayOperation, ::testing::ValuesIn(kOperations),
                         [](const auto& test) { return std::string(test.param.Name); });

TEST_F(Playback, ReleasingTheBankStopsTheSoundFirst) {
  PlayLooped(bank, on, kMusic);
  ReleaseSoundBank(bank);
  EXPECT_FALSE(host.SoundPlaying());
  // Slot 1 held a wave before the release, so silence here shows that the bank no longer offers
  // it.
  PlayEffect(bank, on, kEffect);
  EXPECT_FALSE(host.SoundPlaying());
}

TEST(PlaybackWithoutBank, EveryRequestIsSilent) {
  TempFolder folder;  // no data/one.sf
  HeadlessHost host;
  SoundBank bank;
  bank.host = &host;
  const uint8_t on = 1;
  LoadSoundBank(bank, folder.Path());
  // Ids 19, 1 and 18 all have waves in BankFile, so the missing file is the only reason for
  // silence.
  PlayLooped(bank, on, 19);
  PlayEffect(bank, on, kEffect);
  PlayIfIdle(bank, on, kFootstep);
  EXPECT_FALSE(host.SoundPlaying());
}

}  // namespace
}  // namespace kv
