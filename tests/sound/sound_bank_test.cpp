#include "sound/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "sound/sound_bank_file.h"
#include "support/temp_folder.h"
#include "support/wave_image.h"

namespace kv {
namespace {

using testing::TempFolder;
using testing::WaveImage;

// A sound file made of records; each record is a length field and the bytes that follow it.
class SoundFile {
 public:
  // A complete record holding a wave image that tells its slot apart.
  SoundFile& Sound(int slot) { return Record(WaveImage(20 + slot, static_cast<uint8_t>(slot))); }
  SoundFile& Sounds(int first, int last) {
    for (int slot = first; slot <= last; ++slot) Sound(slot);
    return *this;
  }
  SoundFile& Record(const std::vector<uint8_t>& image) {
    Length(static_cast<int32_t>(image.size()));
    return Bytes(image);
  }
  SoundFile& Length(int32_t length) {
    uint8_t field[4];
    WriteInt32LE(field, length);
    return Bytes({field, field + 4});
  }
  SoundFile& Bytes(const std::vector<uint8_t>& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
  }
  SoundFile& Cut(size_t size) {
    bytes_.resize(size);
    return *this;
  }
  size_t Size() const { return bytes_.size(); }
  const std::vector<uint8_t>& Data() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Record 4 complete and record 5 cut in the middle of its wave image.
SoundFile EndingInsideRecordFive() {
  SoundFile file;
  file.Sounds(0, 4);
  const size_t fifthStarts = file.Size();
  file.Sound(5).Sounds(6, 8);
  return file.Cut(fifthStarts + 4 + 30);
}

// Record 5 cut inside its length field.
SoundFile EndingInsideLengthFive() {
  SoundFile file;
  file.Sounds(0, 4);
  return file.Cut(file.Size() + 2);
}

struct LoadCase {
  const char* Name;
  const char* FileName;  // where the file lies in the game folder; nullptr: no file at all
  SoundFile File;
  std::vector<int> Filled;  // the slots that must hold their record's sound
  const char* Reason;       // why the bank was not loaded whole; "" when it was
};

void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.Name; }

std::vector<int> Range(int first, int last) {
  std::vector<int> slots;
  for (int slot = first; slot <= last; ++slot) slots.push_back(slot);
  return slots;
}

std::vector<LoadCase> LoadCases() {
  return {
      {"Missing", nullptr, SoundFile(), {}, "cannot open: No such file or directory"},
      {"ZeroLength", "data/one.sf", SoundFile(), {}, "damaged: holds only 0 of the 33 sounds"},
      {"ShorterThanALength",
       "data/one.sf",
       SoundFile().Bytes({1, 0}),
       {},
       "damaged: the length of sound 0 is cut short"},
      {"Full", "data/one.sf", SoundFile().Sounds(0, 32), Range(0, 32), ""},
      {"NameMatchedWhateverItsCase", "Data/ONE.SF", SoundFile().Sounds(0, 32), Range(0, 32), ""},
      {"RecordsAfterTheLastSlotIgnored", "data/one.sf", SoundFile().Sounds(0, 35), Range(0, 32),
       ""},
      // An empty record leaves its slot empty and loading goes on.
      {"EmptySlotZeroThenTwentySounds", "data/one.sf", SoundFile().Length(0).Sounds(1, 20),
       Range(1, 20), "damaged: holds only 21 of the 33 sounds"},
      {"EmptyRecordInTheMiddle",
       "data/one.sf",
       SoundFile().Sounds(0, 2).Length(0).Sounds(4, 6),
       {0, 1, 2, 4, 5, 6},
       "damaged: holds only 7 of the 33 sounds"},
      {"EndsInsideRecordFive", "data/one.sf", EndingInsideRecordFive(), Range(0, 4),
       "damaged: sound 5 runs past the end of the file"},
      {"EndsInsideLengthFive", "data/one.sf", EndingInsideLengthFive(), Range(0, 4),
       "damaged: the length of sound 5 is cut short"},
      // A negative length stops loading like a short record, whatever follows it.
      {"NegativeLength", "data/one.sf", SoundFile().Sounds(0, 2).Length(-1).Sounds(3, 10),
       Range(0, 2), "damaged: sound 3 has a negative length"},
      {"MostNegativeLength", "data/one.sf",
       SoundFile().Sounds(0, 2).Length(INT32_MIN).Sounds(3, 10), Range(0, 2),
       "damaged: sound 3 has a negative length"},
      {"LengthBeyondTheFile", "data/one.sf",
       SoundFile().Sounds(0, 2).Length(INT32_MAX).Sounds(3, 10), Range(0, 2),
       "damaged: sound 3 runs past the end of the file"},
  };
}

class Loading : public ::testing::TestWithParam<LoadCase> {};

TEST_P(Loading, FillsTheSlotsOfCompleteRecordsAndSaysWhyItStopped) {
  const LoadCase& c = GetParam();
  TempFolder folder;
  if (c.FileName != nullptr) folder.Write(c.FileName, c.File.Data());
  SoundBank bank;
  EXPECT_EQ(LoadSoundBank(bank, folder.Path()), c.Reason);
  for (int slot = 0; slot < kSoundSlots; ++slot) {
    const bool filled = std::find(c.Filled.begin(), c.Filled.end(), slot) != c.Filled.end();
    const SoundSlot& s = bank.slots[slot];
    if (filled) {
      const std::vector<uint8_t> expected = WaveImage(20 + slot, static_cast<uint8_t>(slot));
      EXPECT_EQ(s.Length, static_cast<int32_t>(expected.size())) << "slot " << slot;
      EXPECT_EQ(s.Data, expected) << "slot " << slot;
    } else {
      EXPECT_LE(s.Length, 0) << "slot " << slot;
      EXPECT_TRUE(s.Data.empty()) << "slot " << slot;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Files, Loading, ::testing::ValuesIn(LoadCases()),
                         [](const auto& test) { return std::string(test.param.Name); });

// Loading again starts from an empty bank: nothing of the earlier file survives.
TEST(LoadSoundBank, ReleasesWhatWasLoadedBefore) {
  TempFolder full, shorter;
  full.Write("data/one.sf", SoundFile().Sounds(0, 32).Data());
  shorter.Write("data/one.sf", SoundFile().Sounds(0, 1).Data());
  SoundBank bank;
  LoadSoundBank(bank, full.Path());
  ASSERT_GT(bank.slots[32].Length, 0);
  LoadSoundBank(bank, shorter.Path());
  EXPECT_GT(bank.slots[1].Length, 0);
  for (int slot = 2; slot < kSoundSlots; ++slot) EXPECT_LE(bank.slots[slot].Length, 0) << slot;
}

// What the asset builder writes the game reads back slot for slot, silent slots included; and
// the bytes are the records one after the other, nothing more.
TEST(EncodeSoundBank, WritesWhatTheReaderReadsBack) {
  SoundImages images;
  for (int slot : {0, 1, 7, 32}) images[slot] = WaveImage(20 + slot, static_cast<uint8_t>(slot));
  const std::vector<uint8_t> bytes = EncodeSoundBank(images);
  SoundFile expected;
  for (int slot = 0; slot < kSoundSlots; ++slot) expected.Record(images[slot]);
  EXPECT_EQ(bytes, expected.Data());
  const SoundBankContent read = ParseSoundBank(bytes);
  EXPECT_EQ(read.damage, "");
  EXPECT_EQ(read.images, images);
}

}  // namespace
}  // namespace kv
