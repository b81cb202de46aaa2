/*
 * Loads a whole folder of small generated asset files with LoadAssets and checks each record of
 * the catalogue. One table drives both sides: the fixture writes a file for each entry before a
 * test starts, and the checks walk the same entries afterwards. In between, a test may remove,
 * replace or resize files, so that only the records of those files should differ. Since file i has
 * i + 1 frames, a record filled from the wrong file shows up by its frame count.
 */
#include "graphics/asset_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "graphics/sheet_fixtures.h"
#include "graphics/sprite_file_format.h"

namespace kv {
namespace {

using testing::TempFolder;

using Record = std::variant<SpriteSheet AssetCatalogue::*, BitmapFont AssetCatalogue::*>;

// Links a file name to the record it should fill and the draw mode that record should have,
// whether or not its file loads.
struct Asset {
  const char* File;
  // A pointer to member, not to an object, so one table serves any catalogue a test creates. The
  // variant lets sprite sheets and fonts share the list.
  Record Member;
  uint16_t DrawMode;
};

// The catalogue in loading order; file i of this list is made with i frames, so that each
// record shows which file it was loaded from.
const Asset kAssets[] = {
    {"fr_up3.cnz", &AssetCatalogue::frUp3, kDrawNormal},
    {"fr_dn2.cnz", &AssetCatalogue::frDn2, kDrawNormal},
    {"fr_lf2.cnz", &AssetCatalogue::frLf2, kDrawNormal},
    {"fr_rt2.cnz", &AssetCatalogue::frRt2, kDrawNormal},
    {"Field9.bg", &AssetCatalogue::field9, kDrawOpaque},
    {"Menu_BG7.bg", &AssetCatalogue::menuBG7, kDrawOpaque},
    {"Menu_BA7.bg", &AssetCatalogue::menuBA7, kDrawOpaque},
    {"fm6.cnz", &AssetCatalogue::fm6, kDrawNormal},
    {"Keybrd2.cnz", &AssetCatalogue::keybrd2, kDrawNormal},
    {"FldKbrd2.cnz", &AssetCatalogue::fldKbrd2, kDrawNormal},
    {"Treas10.cnz", &AssetCatalogue::treas10, kDrawNormal},
    {"Treas11r.cnz", &AssetCatalogue::treas11r, kDrawNormal},
    {"cbw.cnz", &AssetCatalogue::cbw, kDrawNormal},
    {"CBXXX.cnz", &AssetCatalogue::cbxxx, kDrawNormal},
    {"CBXXXS.cnz", &AssetCatalogue::cbxxxs, kDrawNormal},
    {"sh.cnz", &AssetCatalogue::sh, kDrawDithered},
    {"brk09.cnz", &AssetCatalogue::brk09, kDrawNormal},
    {"Heart.cnz", &AssetCatalogue::heart, kDrawNormal},
    {"Clsm.cnz", &AssetCatalogue::clsm, kDrawNormal},
    {"Key.cnz", &AssetCatalogue::key, kDrawNormal},
    {"FNT6MWB.cnz", &AssetCatalogue::fnt6MWB, kDrawNormal},
    {"FNT6SWBB.cnz", &AssetCatalogue::fnt6SWBB, kDrawNormal},
    {"FNT6SWB.cnz", &AssetCatalogue::fnt6SWB, kDrawNormal},
    {"FNT6SGB.cnz", &AssetCatalogue::fnt6SGB, kDrawNormal},
    {"FNT6SRB.cnz", &AssetCatalogue::fnt6SRB, kDrawNormal},
    {"FNT6SYB.cnz", &AssetCatalogue::fnt6SYB, kDrawNormal},
    {"FNT6SCB.cnz", &AssetCatalogue::fnt6SCB, kDrawNormal},
};

// Stored in each generated file. The sh record is expected to hold 8, two less than its file says;
// the others keep 10.
constexpr int32_t kStoredOffsetY = 10;

// Gives sheets and fonts one view, a font being checked through its glyph sheet. With two
// alternatives in the variant, a member that is not a sheet must be a font, so std::get cannot
// throw.
const SpriteSheet& SheetOf(const AssetCatalogue& assets, const Asset& asset) {
  if (const auto* sheet = std::get_if<SpriteSheet AssetCatalogue::*>(&asset.Member))
    return assets.**sheet;
  return (assets.*std::get<BitmapFont AssetCatalogue::*>(asset.Member)).Glyphs;
}

// Decides which encoder writes the file and whether the loaded sheet should be skip coded:
// backdrops are not, sprites and fonts are.
bool IsBackdrop(const Asset& asset) { return std::string_view(asset.File).ends_with(".bg"); }

class Catalogue : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so damage done in one test never reaches the next.
  Catalogue() {
    for (std::size_t i = 0; i < std::size(kAssets); ++i) {
      SheetImage image;
      image.FrameCount = static_cast<int32_t>(i + 1);
      image.FrameWidth = 6;
      image.FrameHeight = 2;
      image.OffsetX = 3;
      image.OffsetY = kStoredOffsetY;
      // Frames are stacked downwards, two rows each: fm6.cnz at index 7 has 8 frames and a picture
      // of 6 x 16.
      image.Picture.Resize(6, image.FrameCount * 2);
      FillBox(image.Picture, 0, 0, 6, image.FrameCount * 2, 40);
      Write(i, IsBackdrop(kAssets[i]) ? EncodeBackdropFile(image) : EncodeSpriteFile(image));
    }
  }

  // The folder and every third name on disk differ in case from the catalogue's spelling.
  static std::string DiskName(std::size_t i) {
    // Index 0 becomes FR_UP3.CNZ while index 1 stays fr_dn2.cnz, so loading succeeds only if names
    // are matched without regard to case.
    std::string name = kAssets[i].File;
    if (i % 3 == 0)
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
  }

  // Going through DiskName gives a second write for the same index the same name on disk, instead
  // of a second file that differs only in case.
  void Write(std::size_t i, const std::vector<uint8_t>& bytes) {
    folder_.Write("data/" + DiskName(i), bytes);
  }

  // The name must be spelled exactly as in the table. One that matches no entry writes nothing and
  // leaves the good file in place.
  void Replace(std::string_view file, const std::vector<uint8_t>& bytes) {
    for (std::size_t i = 0; i < std::size(kAssets); ++i)
      if (kAssets[i].File == file) Write(i, bytes);
  }

  // Every record loaded from its own file, except those named, which stay unloaded.
  void ExpectLoadedExcept(const AssetCatalogue& assets, std::vector<std::string> unloaded) {
    for (std::size_t i = 0; i < std::size(kAssets); ++i) {
      const Asset& asset = kAssets[i];
      const SpriteSheet& sheet = SheetOf(assets, asset);
      SCOPED_TRACE(asset.File);
      const bool expectLoaded =
          std::find(unloaded.begin(), unloaded.end(), asset.File) == unloaded.end();
      // Loaded state and draw mode are checked for unloaded records too; the geometry below only
      // for loaded ones.
      EXPECT_EQ(sheet.Loaded, expectLoaded);
      EXPECT_EQ(sheet.DrawMode, asset.DrawMode);
      if (expectLoaded) {
        EXPECT_EQ(sheet.FrameCount, static_cast<int32_t>(i + 1));
        EXPECT_EQ(sheet.SkipCoded, !IsBackdrop(asset));
        // Compares addresses to pick out the sh record, the only one whose offset is lowered after
        // loading: 10 - 2 = 8.
        EXPECT_EQ(sheet.OffsetY, &sheet == &assets.sh ? kStoredOffsetY - 2 : kStoredOffsetY);
      }
    }
  }

  TempFolder folder_;
};

TEST_F(Catalogue, LoadsEveryFileIntoItsRecordWithItsMode) {
  AssetCatalogue assets;
  EXPECT_TRUE(LoadAssets(assets, folder_.Path()).empty());
  ExpectLoadedExcept(assets, {});
}

// Each file skipped is named once, with why, in the catalogue's order: the reader's refusal for
// a file it could not read, the damage for one it could.
TEST_F(Catalogue, NamesEachSkippedFileAndWhy) {
  // The plain name works because Heart.cnz has index 17, not a multiple of 3, and so keeps its
  // spelling on disk. Clsm.cnz at index 18 is upper case there and has to go through DiskName.
  std::filesystem::remove(folder_.Path() / "data" / "Heart.cnz");
  // Thirty bytes are enough to get past the trailer check, so the picture is what is refused; the
  // two bytes of FNT6SCB.cnz already fail on the trailer.
  Replace("fm6.cnz", std::vector<uint8_t>(30, 0xFF));
  Replace("FNT6SCB.cnz", {'B', 'M'});
  std::filesystem::resize_file(folder_.Path() / "data" / DiskName(18), kMaxSheetFileBytes + 1);
  std::filesystem::remove(folder_.Path() / "data" / DiskName(19));
  // A folder in place of the file: the name exists, but must be refused as something other than a
  // regular file.
  std::filesystem::create_directory(folder_.Path() / "data" / DiskName(19));
  AssetCatalogue assets;
  const std::vector<std::string> skipped = LoadAssets(assets, folder_.Path());
  // The list follows the table, not the order in which the files were spoiled above. Names appear
  // in the catalogue's spelling, so CLSM.CNZ on disk is still reported as DATA/Clsm.cnz.
  EXPECT_EQ(skipped,
            (std::vector<std::string>{
                "DATA/fm6.cnz: damaged: too short for a BMP picture",
                "DATA/Heart.cnz: cannot open: No such file or directory",
                "DATA/Clsm.cnz: larger than " + std::to_string(kMaxSheetFileBytes) + " bytes",
                "DATA/Key.cnz: not a regular file",
                "DATA/FNT6SCB.cnz: damaged: shorter than its trailer",
            }));
}

// Also draws the unloaded sheet: the call must leave the screen untouched, so callers need not
// test Loaded first.
TEST_F(Catalogue, AMissingFileLeavesOnlyItsRecordUnloaded) {
  std::filesystem::remove(folder_.Path() / "data" / "Heart.cnz");
  AssetCatalogue assets;
  LoadAssets(assets, folder_.Path());
  ExpectLoadedExcept(assets, {"Heart.cnz"});
  Bitmap screen(kScreenWidth, kScreenHeight);
  DrawSprite(assets.heart, 1, screen, 10, 10);
  EXPECT_EQ(GetPixel(screen, 10, 10), 0);
}

// Four kinds of damage at once, in one backdrop, two sprites and a font, show that a refused file
// does not stop those after it from loading. The offset of the refused sh sheet starts from 0, so
// lowering it gives -2.
TEST_F(Catalogue, ADamagedFileLeavesOnlyItsRecordUnloaded) {
  Replace("Field9.bg", {'B', 'M', 0, 0});                           // cut short
  Replace("fm6.cnz", std::vector<uint8_t>(30, 0xFF));               // not a BMP
  Replace("sh.cnz", testing::RawSheetFile(Bitmap(6, 2), 1, 7, 2));  // narrower than its frame
  // A skip marker whose count bytes lie past the row.
  Replace("FNT6SWB.cnz",
          testing::RawSheetFile(testing::PictureOf({{0, 0, 0, 0, 255, 9}}), 1, 6, 1));
  AssetCatalogue assets;
  LoadAssets(assets, folder_.Path());
  ExpectLoadedExcept(assets, {"Field9.bg", "fm6.cnz", "sh.cnz", "FNT6SWB.cnz"});
  EXPECT_EQ(assets.sh.OffsetY, -2) << "the shadow's lift applies to an unloaded sheet too";
}

// Naming all entries as unloaded leaves the draw modes as the check that matters: they are set
// even when there is nothing to read.
TEST_F(Catalogue, WithoutADataFolderEveryRecordIsUnloadedInItsMode) {
  std::filesystem::remove_all(folder_.Path() / "data");
  AssetCatalogue assets;
  LoadAssets(assets, folder_.Path());
  std::vector<std::string> all;
  for (const Asset& asset : kAssets) all.push_back(asset.File);
  ExpectLoadedExcept(assets, all);
}

// Release drops the pixels but not the measurements: the frame count still tells which file the
// record came from.
TEST_F(Catalogue, ReleaseUnloadsEveryRecordAndKeepsItsGeometry) {
  AssetCatalogue assets;
  LoadAssets(assets, folder_.Path());
  ReleaseAssets(assets);
  for (std::size_t i = 0; i < std::size(kAssets); ++i) {
    const SpriteSheet& sheet = SheetOf(assets, kAssets[i]);
    EXPECT_FALSE(sheet.Loaded) << kAssets[i].File;
    EXPECT_TRUE(sheet.Picture.Empty()) << kAssets[i].File;
    EXPECT_EQ(sheet.FrameCount, static_cast<int32_t>(i + 1)) << kAssets[i].File;
  }
}

}  // namespace
}  // namespace kv
