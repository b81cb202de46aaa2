// The sounds of the built bank, measured: audible, never clipped, short where the game repeats
// them every other tick, starting and stopping without a click, each different from the others,
// and the two music loops joining without a jump in the wave.
#include "tools/assetgen/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assetgen/built_data.h"
#include "base/bytes.h"
#include "platform/wave_info.h"
#include "sound/sound_bank.h"

namespace kv {
namespace {

std::vector<double> Samples(const SoundSlot& slot) {
  const auto info = ReadWaveInfo(slot.Data.data(), slot.Data.size());
  std::vector<double> samples;
  if (!info || info->bitsPerSample != 16) return samples;
  for (std::size_t i = 0; i + 1 < info->dataLength; i += 2)
    samples.push_back(static_cast<int16_t>(ReadUint16LE(slot.Data.data() + info->dataOffset + i)) /
                      32768.0);
  return samples;
}

class BuiltSounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    bank_ = new SoundBank;
    LoadSoundBank(*bank_, testing::BuiltGameFolder());
  }
  static void TearDownTestSuite() { delete bank_; }
  static std::vector<double> Of(int id) { return Samples(bank_->slots[id]); }
  static SoundBank* bank_;
};
SoundBank* BuiltSounds::bank_ = nullptr;

double Peak(const std::vector<double>& s) {
  double peak = 0;
  for (double v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

double Rms(const std::vector<double>& s) {
  double sum = 0;
  for (double v : s) sum += v * v;
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

TEST_F(BuiltSounds, EveryPlayedSoundIsAudibleAndNeverClips) {
  for (int id = art::kFirstPlayedSound; id <= art::kLastPlayedSound; ++id) {
    const auto s = Of(id);
    ASSERT_FALSE(s.empty()) << id;
    EXPECT_LT(Peak(s), 0.95) << id;  // headroom: no sample at full scale
    EXPECT_GT(Peak(s), 0.4) << id;
    EXPECT_GT(Rms(s), 0.05) << id;  // about -26 dBFS or louder
  }
}

TEST_F(BuiltSounds, SoundsRepeatedEveryOtherTickAreShorterThanTwoTicks) {
  // Teetering plays every second tick, footsteps are offered every tick, a rotator or a changer
  // acts every second tick: 110 ms.
  for (int id : {3, 16, 17, 18}) EXPECT_LE(Of(id).size(), 22050u * 110 / 1000) << id;
}

TEST_F(BuiltSounds, EffectsStartAndStopInSilence) {
  for (int id = art::kFirstPlayedSound; id < art::kTitleMusic; ++id) {
    const auto s = Of(id);
    ASSERT_GT(s.size(), 2u) << id;
    EXPECT_LT(std::abs(s.front()), 0.01) << id;
    EXPECT_LT(std::abs(s.back()), 0.01) << id;
  }
}

TEST_F(BuiltSounds, EverySoundIsDistinct) {
  for (int a = art::kFirstPlayedSound; a <= art::kLastPlayedSound; ++a)
    for (int b = a + 1; b <= art::kLastPlayedSound; ++b)
      EXPECT_NE(Of(a), Of(b)) << a << " and " << b;
}

TEST_F(BuiltSounds, MusicLoopsJoinWithoutAJump) {
  for (int id : {art::kTitleMusic, art::kMenuMusic}) {
    const auto s = Of(id);
    ASSERT_GT(s.size(), 22050u * 10) << id;  // long enough not to nag
    std::vector<double> steps;
    for (std::size_t i = 0; i + 1 < s.size(); ++i) steps.push_back(std::abs(s[i + 1] - s[i]));
    std::sort(steps.begin(), steps.end());
    const double usual = steps[steps.size() * 999 / 1000];
    EXPECT_LE(std::abs(s.front() - s.back()), usual) << id;
    // And no gap of silence where the loop comes round.
    EXPECT_GT(Rms({s.begin(), s.begin() + 2205}) + Rms({s.end() - 2205, s.end()}), 0.02) << id;
  }
}

}  // namespace
}  // namespace kv
