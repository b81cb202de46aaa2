// The DATA folder the build makes: every catalogue entry loads as the game loads it, every
// sound the game plays is a playable wave, both window pictures load, and a second run of the
// builder writes the very same bytes.
#include "tools/assetgen/data_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "assetgen/built_data.h"
#include "base/bytes.h"
#include "base/data_path.h"
#include "base/game_folder.h"
#include "graphics/data_manifest.h"
#include "platform/wave_info.h"
#include "sound/sound_bank.h"
#include "support/temp_folder.h"
#include "tools/assetgen/asset_set.h"
#include "tools/assetgen/sounds.h"
#include "tools/glyph_shapes/glyph_file.h"

namespace kv {
namespace {

using testing::BuiltAssets;
using testing::BuiltGameFolder;

// The sheet is named by a pointer to a catalogue member, so the table can be constexpr and the
// catalogue is loaded only when a test asks for it.
struct SheetCase {
  const char* file;
  SpriteSheet AssetCatalogue::*sheet;
  int frames;
};

// Frame counts are what the game's drawing rules reach for.
constexpr SheetCase kSheets[] = {
    {"fr_up3.cnz", &AssetCatalogue::frUp3, 1},     {"fr_dn2.cnz", &AssetCatalogue::frDn2, 1},
    {"fr_lf2.cnz", &AssetCatalogue::frLf2, 1},     {"fr_rt2.cnz", &AssetCatalogue::frRt2, 1},
    {"Field9.bg", &AssetCatalogue::field9, 1},     {"Menu_BG7.bg", &AssetCatalogue::menuBG7, 1},
    {"Menu_BA7.bg", &AssetCatalogue::menuBA7, 1},  {"fm6.cnz", &AssetCatalogue::fm6, 1},
    {"Keybrd2.cnz", &AssetCatalogue::keybrd2, 2},  {"FldKbrd2.cnz", &AssetCatalogue::fldKbrd2, 1},
    {"Treas10.cnz", &AssetCatalogue::treas10, 16}, {"Treas11r.cnz", &AssetCatalogue::treas11r, 16},
    {"cbw.cnz", &AssetCatalogue::cbw, 33},         {"CBXXX.cnz", &AssetCatalogue::cbxxx, 20},
    {"CBXXXS.cnz", &AssetCatalogue::cbxxxs, 9},    {"sh.cnz", &AssetCatalogue::sh, 33},
    {"brk09.cnz", &AssetCatalogue::brk09, 22},     {"Heart.cnz", &AssetCatalogue::heart, 7},
    {"Clsm.cnz", &AssetCatalogue::clsm, 12},       {"Key.cnz", &AssetCatalogue::key, 10},
};

// GoogleTest finds this overload through the argument's namespace and prints the file name for a
// parameter instead of the bytes of the struct.
void PrintTo(const SheetCase& sheet, std::ostream* out) { *out << sheet.file; }

class CatalogueSheet : public ::testing::TestWithParam<SheetCase> {};

TEST_P(CatalogueSheet, LoadsWithItsFrames) {
  const SpriteSheet& sheet = BuiltAssets().*GetParam().sheet;
  // Fatal, because the frame count of a sheet that did not load says nothing.
  ASSERT_TRUE(sheet.Loaded) << GetParam().file;
  EXPECT_EQ(sheet.FrameCount, GetParam().frames) << GetParam().file;
}

INSTANTIATE_TEST_SUITE_P(BuiltData, CatalogueSheet, ::testing::ValuesIn(kSheets),
                         [](const auto& param) {
                           // GoogleTest accepts only letters, digits and underscores in a
                           // parameter's name, so "fr_up3.cnz" becomes "fr_up3_cnz". The names
                           // must also stay distinct after this change.
                           std::string name = param.param.file;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(BuiltData, EveryFontLoads) {
  for (BitmapFont AssetCatalogue::*font :
       {&AssetCatalogue::fnt6MWB, &AssetCatalogue::fnt6SWBB, &AssetCatalogue::fnt6SWB,
        &AssetCatalogue::fnt6SGB, &AssetCatalogue::fnt6SRB, &AssetCatalogue::fnt6SYB,
        &AssetCatalogue::fnt6SCB})
    EXPECT_TRUE((BuiltAssets().*font).Glyphs.Loaded);
}

TEST(BuiltData, BackdropsAndWindowPicturesCoverTheScreen) {
  for (const char* name : {"DATA/Field9.bg", "DATA/Menu_BG7.bg", "DATA/Menu_BA7.bg",
                           "DATA/Title.bg", "DATA/Start.bg"}) {
    // A new sheet for each name, so that nothing left from the picture before can satisfy the
    // checks.
    SpriteSheet picture;
    LoadBackdrop(picture, ResolveGamePath(BuiltGameFolder(), name));
    ASSERT_TRUE(picture.Loaded) << name;
    EXPECT_EQ(picture.FrameWidth, kScreenWidth) << name;
    EXPECT_EQ(picture.FrameHeight, kScreenHeight) << name;
    EXPECT_EQ(picture.OffsetX, 0) << name;
    EXPECT_EQ(picture.OffsetY, 0) << name;
  }
}

// Goes through every slot of the bank. Those from kFirstPlayedSound to kLastPlayedSound must hold
// a 16-bit mono wave of at least 60 ms; the slots on either side must have length 0.
TEST(BuiltData, EverySoundTheGamePlaysIsAWaveAndTheRestAreEmpty) {
  SoundBank bank;
  LoadSoundBank(bank, BuiltGameFolder());
  for (int id = 0; id < kSoundSlots; ++id) {
    const SoundSlot& slot = bank.slots[id];
    if (id < art::kFirstPlayedSound || id > art::kLastPlayedSound) {
      EXPECT_EQ(slot.Length, 0) << "unused sound " << id;
      continue;
    }
    // Fatal, so that the wave reader is not given an empty slot, and the next check is fatal
    // because `info` is dereferenced after it.
    ASSERT_GT(slot.Length, 0) << "sound " << id;
    const auto info = ReadWaveInfo(slot.Data.data(), slot.Data.size());
    ASSERT_TRUE(info.has_value()) << "sound " << id;
    EXPECT_EQ(info->bitsPerSample, 16) << "sound " << id;
    EXPECT_EQ(info->channels, 1) << "sound " << id;
    // The samples must end exactly where the slot's data ends. With samples starting at byte 44
    // and 1000 bytes long, the slot has to hold 1044 bytes.
    EXPECT_EQ(info->dataOffset + info->dataLength, slot.Data.size()) << "sound " << id;
    EXPECT_GE(info->DurationMs(), 60) << "sound " << id;
  }
}

// Reads the raw file without the game's loader. A record is a four-byte little-endian length
// followed by that many bytes, so an empty sound still takes up four bytes.
TEST(BuiltData, TheBankHoldsExactlyThirtyThreeRecords) {
  std::ifstream in(BuiltGameFolder() / "DATA" / kSoundBankFile, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  std::size_t at = 0;
  int records = 0;
  // Lengths 0 and 10 move `at` from 0 to 4 and then to 18. The loop ends when no whole length
  // field is left, and the comparison of `at` with the file size then finds both leftover bytes
  // and a last record that runs past the end.
  while (at + 4 <= bytes.size()) {
    const auto length = static_cast<std::size_t>(ReadInt32LE(bytes.data() + at));
    at += 4 + length;
    ++records;
  }
  EXPECT_EQ(at, bytes.size());
  EXPECT_EQ(records, kSoundSlots);
}

// A file that cannot be opened gives an empty vector, just as an empty file does. The caller
// therefore checks for emptiness before it compares, or two missing files would count as equal.
std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Makes the asset set again from the same glyph file, writes it to a temporary folder and compares
// it byte by byte with the folder of the build. Anything that varies between runs, such as a time
// or an unseeded random number in a file, would fail here.
TEST(BuiltData, ASecondRunWritesTheSameBytes) {
  const auto glyphShapes = glyphs::ReadGlyphFile(KV_GLYPH_FILE, nullptr);
  ASSERT_TRUE(glyphShapes.has_value());
  const art::AssetSet set = art::MakeAssetSet(*glyphShapes);
  const testing::TempFolder work;
  const std::filesystem::path again = work.Path() / "DATA";
  ASSERT_TRUE(art::WriteDataFolder(again, set));
  // Every file of the manifest, and nothing else.
  const auto written = std::distance(std::filesystem::directory_iterator(again),
                                     std::filesystem::directory_iterator());
  // The count finds extra entries, which the loop over the manifest would not see; the loop finds
  // files that are missing or different.
  EXPECT_EQ(written, static_cast<std::ptrdiff_t>(std::size(kDataManifest)));
  for (const DataFile& file : kDataManifest) {
    const std::vector<uint8_t> bytes = FileBytes(again / file.Name);
    EXPECT_FALSE(bytes.empty()) << file.Name;
    EXPECT_EQ(bytes, FileBytes(BuiltGameFolder() / "DATA" / file.Name)) << file.Name;
  }
}

// Checks the stamp both ways: the finished folder has it, and a run that fails part of the way
// must not leave it behind.
TEST(BuiltData, OnlyAFinishedFolderIsStampedAsTheGames) {
  const DataStamp stamp{kDataStampFile, kDataStampText};
  EXPECT_TRUE(HoldsGameData(BuiltGameFolder(), stamp));
  const auto glyphShapes = glyphs::ReadGlyphFile(KV_GLYPH_FILE, nullptr);
  ASSERT_TRUE(glyphShapes.has_value());
  const art::AssetSet set = art::MakeAssetSet(*glyphShapes);
  // A file the builder cannot write (a folder stands in its place): no stamp, so no game
  // takes the half-made folder for its own.
  const testing::TempFolder work;
  const std::filesystem::path& game = work.Path();
  // This also creates DATA itself, so the builder starts with an existing folder in which one file
  // name is already taken by a directory.
  std::filesystem::create_directories(game / "DATA" / "Field9.bg");
  EXPECT_FALSE(art::WriteDataFolder(game / "DATA", set));
  // The stamp is looked up from the game folder, the parent of DATA, while the builder was given
  // DATA itself.
  EXPECT_FALSE(HoldsGameData(game, stamp));
}

}  // namespace
}  // namespace kv
