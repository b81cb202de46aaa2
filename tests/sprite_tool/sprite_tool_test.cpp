/*
 * Runs the sprite tool's unpack, pack and sheet commands in a temporary folder and judges them by
 * exit code, printed text and the files they leave. Test pictures come from a pixel formula, are
 * encoded as sprite or backdrop files, and are read back through the game's own loaders, so a
 * round trip is compared by what the game would show and not byte by byte. Exit code 0 means done,
 * 1 a refused input and 2 a wrong command line. Input PNGs are written with libpng directly, so
 * pack is also tested on files the tool did not make.
 */
#include "tools/sprite/sprite_tool.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/file_bytes.h"
#include "graphics/bitmap_font.h"
#include "graphics/palette.h"
#include "graphics/sprite_file_format.h"
#include "support/built_game.h"
#include "support/temp_folder.h"
#include "tools/picture_writers/picture_writers.h"
#include "tools/png/png_file.h"

namespace kv {
namespace {

// Each test gets its own folder and streams, so a count of the files in work_ sees only what that
// test and the tool have made.
class SpriteTool : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (work_.Path() / name).string(); }

  // Both streams are emptied first, so a check after a call sees the text of that call alone.
  int Run(const std::vector<std::string>& args) {
    out_.str("");
    err_.str("");
    return RunSpriteTool(args, out_, err_);
  }

  // Uses EXPECT and not ASSERT because a failing ASSERT returns without a value, which a function
  // returning a string cannot do.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    EXPECT_TRUE(WriteFileBytes(work_.Path() / name, bytes));
    return PathOf(name);
  }

  // Writes an 8-bit PNG of the given pixels through libpng's own simple writer, either with a
  // colour map (indexed) or as plain RGB.
  std::string WritePng(const std::string& name, const Bitmap& picture,
                       const std::array<uint32_t, 256>& palette, bool indexed) {
    // The braces zero the whole structure, which libpng requires along with the version before it
    // accepts the image.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width());
    image.height = static_cast<png_uint_32>(picture.Height());
    std::vector<uint8_t> colours;
    // Splits each 0xRRGGBB entry into three bytes, so colour k starts at byte 3 * k: index 5 is
    // found at bytes 15 to 17.
    for (uint32_t c : palette)
      colours.insert(colours.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8),
                                     static_cast<uint8_t>(c)});
    std::vector<uint8_t> pixels;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) {
        const uint8_t index = picture.Row(y)[x];
        if (indexed)
          pixels.push_back(index);
        else
          pixels.insert(pixels.end(), colours.begin() + 3 * index, colours.begin() + 3 * index + 3);
      }
    image.format = indexed ? PNG_FORMAT_RGB_COLORMAP : PNG_FORMAT_RGB;
    // The map is always written with all 256 entries, whether or not the picture uses them.
    image.colormap_entries = indexed ? 256 : 0;
    const std::string path = PathOf(name);
    // The first 0 keeps the samples at 8 bits, and the second, the row stride, tells libpng that
    // rows follow each other without padding. The call returns 0 on failure and leaves the reason
    // in image.message.
    EXPECT_NE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0,
                                      indexed ? colours.data() : nullptr),
              0)
        << image.message;
    return path;
  }

  // Returned as a copy, so a test can alter an entry without touching the game's palette.
  static std::array<uint32_t, 256> GamePalette() { return kPalette; }

  testing::TempFolder work_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// Builds a strip of frames stacked from top to bottom: 4 frames of 21 x 13 make a picture 21 wide
// and 52 high. The offsets are fixed at -12 and 34, so a negative and a positive one are both
// carried through; tests that need others change them afterwards.
SheetImage Sheet(int frameCount, int frameWidth, int frameHeight) {
  SheetImage image;
  image.FrameCount = frameCount;
  image.FrameWidth = frameWidth;
  image.FrameHeight = frameHeight;
  image.OffsetX = -12;
  image.OffsetY = 34;
  image.Picture.Resize(frameWidth, frameCount * frameHeight);
  // Coloured pixels run from 1 to 254, so 255 never appears unless a test sets it. At (3, 0) the
  // remainder is 3 and the colour 1 + 3 = 4; at (1, 0) the remainder is 1, which gives the
  // transparent 0.
  for (int y = 0; y < image.Picture.Height(); ++y)
    for (int x = 0; x < frameWidth; ++x)  // transparent runs of many lengths between colours
      image.Picture.Row(y)[x] =
          (x * y + x) % 7 < 3 ? uint8_t{0} : static_cast<uint8_t>(1 + (x + 5 * y) % 254);
  return image;
}

// The caller must name the kind, since the two formats have separate loaders. A failed load is
// seen only in the sheet's Loaded flag, so check that before the pixels.
SpriteSheet Load(const std::filesystem::path& file, bool backdrop) {
  SpriteSheet sheet;
  if (backdrop)
    LoadBackdrop(sheet, file);
  else
    LoadSpriteSheet(sheet, file);
  return sheet;
}

// Relies on rows lying one after the other without gaps. The result carries no shape: 4 x 2 and 2
// x 4 both give eight values.
std::vector<uint8_t> PixelsOf(const Bitmap& picture) {
  return {picture.Pixels(),
          picture.Pixels() + static_cast<std::size_t>(picture.Width()) * picture.Height()};
}

struct RoundTrip {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* Name;
  int FrameCount, FrameWidth, FrameHeight;
  bool Backdrop;
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.Name; }

class UnpackThenPack : public SpriteTool, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(UnpackThenPack, GivesAFileThatLoadsToTheSamePicture) {
  const RoundTrip c = GetParam();
  SheetImage image = Sheet(c.FrameCount, c.FrameWidth, c.FrameHeight);
  // Only backdrops may hold colour 255, and Sheet never produces it, so it is put in by hand.
  if (c.Backdrop) image.Picture.Row(0)[1] = 255;
  // The upper-case name is deliberate input: unpack is given no option for the kind and must still
  // treat the file as a backdrop.
  const std::string original =
      Write(c.Backdrop ? "Original.BG" : "original.cnz",
            c.Backdrop ? EncodeBackdropFile(image) : EncodeSpriteFile(image));
  const std::string png = PathOf("strip.png");
  ASSERT_EQ(Run({"unpack", original, png}), 0) << err_.str();
  EXPECT_NE(
      out_.str().find(std::to_string(c.FrameCount) + " frames of " + std::to_string(c.FrameWidth) +
                      " x " + std::to_string(c.FrameHeight) + ", offset (-12, 34)"),
      std::string::npos)
      << out_.str();

  IndexedPicture strip;
  std::string error;
  ASSERT_TRUE(ReadIndexedPng(png, strip, error)) << error;
  EXPECT_EQ(PixelsOf(strip.Pixels), PixelsOf(image.Picture));
  // Equal indices mean equal colours only if the palette also comes back whole and in the same
  // order.
  EXPECT_EQ(strip.Palette, std::vector<uint32_t>(kPalette.begin(), kPalette.end()));

  const std::string repacked = PathOf(c.Backdrop ? "repacked.bg" : "repacked.cnz");
  // The PNG gives only the width and the total height, so pack is told the rest: 516 rows with 43
  // frames make the font's frames 12 high. The -12 also shows that a value starting with a minus
  // is not taken for an option.
  std::vector<std::string> pack = {
      "pack", png, repacked, "--frames", std::to_string(c.FrameCount), "--offset", "-12", "34"};
  if (c.Backdrop) pack.push_back("--backdrop");
  ASSERT_EQ(Run(pack), 0) << err_.str();
  const SpriteSheet before = Load(original, c.Backdrop);
  const SpriteSheet after = Load(repacked, c.Backdrop);
  ASSERT_TRUE(after.Loaded);
  // Sprites are stored with their transparent runs skipped and backdrops are not, so this flag
  // shows which format pack wrote.
  EXPECT_EQ(after.SkipCoded, !c.Backdrop);
  EXPECT_EQ(after.FrameCount, before.FrameCount);
  EXPECT_EQ(after.FrameWidth, before.FrameWidth);
  EXPECT_EQ(after.FrameHeight, before.FrameHeight);
  EXPECT_EQ(after.OffsetX, before.OffsetX);
  EXPECT_EQ(after.OffsetY, before.OffsetY);
  EXPECT_EQ(PixelsOf(after.Picture), PixelsOf(before.Picture));
}

INSTANTIATE_TEST_SUITE_P(Files, UnpackThenPack,
                         ::testing::Values(RoundTrip{"Sprite", 4, 21, 13, false},
                                           RoundTrip{"Font", 43, 9, 12, false},
                                           RoundTrip{"Backdrop", 1, 640, 400, true}),
                         [](const ::testing::TestParamInfo<RoundTrip>& param) {
                           return std::string(param.param.Name);
                         });

// A refused pack says why and leaves an existing output file as it was.
struct Refusal {
  // Also selects the input in Arguments. A new name needs its own branch there, or it falls
  // through to the picture with colour 255.
  const char* Name;
  // A part of the expected message, searched for in the error text.
  const char* Says;
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.Name; }

class RefusedPack : public SpriteTool, public ::testing::WithParamInterface<Refusal> {
 protected:
  // Builds the refused input and the command for it, without the output path, which the test fills
  // in as the third argument. Each branch must leave exactly one file in the folder, because the
  // test counts the files afterwards.
  std::vector<std::string> Arguments(const std::string& name) {
    Bitmap picture = Sheet(3, 8, 5).Picture;
    std::array<uint32_t, 256> palette = GamePalette();
    const std::string kind = name;
    if (kind == "NotIndexed") return {"pack", WritePng("rgb.png", picture, palette, false)};
    if (kind == "ForeignPalette") {
      // Flips the lowest bit of red, green and blue in one entry the picture uses: pixel (7, 0)
      // has remainder 0 and so index 0. A difference this small must already be refused.
      palette[picture.Row(0)[7]] ^= 0x010101;
      return {"pack", WritePng("foreign.png", picture, palette, true)};
    }
    if (kind == "CutShort") {
      // The rows end early: libpng's error jumps back out of the middle of reading them.
      const std::string path = WritePng("cut.png", picture, palette, true);
      std::vector<uint8_t> bytes = ReadFileBytes(path, kMaxSheetFileBytes).value();
      // After the 12 bytes of the end chunk, the other 8 are the pixel chunk's four-byte checksum
      // and the last four bytes of its data.
      bytes.resize(bytes.size() - 20);  // the end chunk (12 bytes) and the pixels' last bytes
      // Written over the whole file under the same name, so the folder still holds one input.
      return {"pack", Write("cut.png", bytes)};
    }
    if (kind == "NotAPng") return {"pack", Write("text.png", {'P', 'N', 'G', '?', 0, 1, 2, 3, 4})};
    // Three frames of 5 rows give 15, which leaves a remainder of 3 when divided by 4. The empty
    // string holds the place of the output path.
    if (kind == "FramesDoNotDivide")
      return {"pack", WritePng("strip.png", picture, palette, true), "", "--frames", "4"};
    // Row 4, column 6, which the message reports with x first as (6, 4). Without --backdrop the
    // picture is packed as a sprite, where this colour is not allowed.
    picture.Row(4)[6] = 255;
    return {"pack", WritePng("marker.png", picture, palette, true), "", "--frames", "3"};
  }
};

TEST_P(RefusedPack, SaysWhyAndWritesNothing) {
  const Refusal c = GetParam();
  std::vector<std::string> args = Arguments(c.Name);
  // Commands of only two arguments grow to three, so that the output path always has a place;
  // longer ones keep their options.
  args.resize(std::max<std::size_t>(args.size(), 3));
  const std::string out = PathOf("out.cnz");
  args[2] = out;
  const std::vector<uint8_t> existing = {1, 2, 3};
  // Three known bytes stand in the output's place, so both a truncated and a replaced file would
  // show.
  Write("out.cnz", existing);
  EXPECT_EQ(Run(args), 1);
  EXPECT_NE(err_.str().find(c.Says), std::string::npos) << err_.str();
  EXPECT_EQ(ReadFileBytes(out, kMaxSheetFileBytes), existing);
  // The two are the input picture and out.cnz.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work_.Path()), {}), 2)
      << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Errors, RefusedPack,
    ::testing::Values(Refusal{"NotIndexed", "is not an indexed-colour PNG"},
                      Refusal{"ForeignPalette", "save it with the game's palette"},
                      Refusal{"CutShort", "cut.png is damaged"},
                      Refusal{"NotAPng", "text.png is not a PNG file"},
                      Refusal{"FramesDoNotDivide", "15 pixels high, which does not divide into 4"},
                      Refusal{"Colour255InASprite", "uses colour 255 at (6, 4)"}),
    [](const ::testing::TestParamInfo<Refusal>& param) { return std::string(param.param.Name); });

// Every picture of the game's DATA folder, once the build has made it, survives unpack and
// pack: the repacked file shows the same frames with the same geometry.
TEST_F(SpriteTool, UnpackThenPackKeepsEveryCataloguePicture) {
  // The built game is only read: the strip and the repacked file go to the test's own folder.
  const std::filesystem::path data = testing::BuiltGameFolder() / "DATA";
  if (!std::filesystem::is_directory(data)) GTEST_SKIP() << "no DATA folder built yet";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    const std::string extension = entry.path().extension().string();
    const bool backdrop = extension == ".bg";
    if (!backdrop && extension != ".cnz") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const SpriteSheet before = Load(entry.path(), backdrop);
    ASSERT_TRUE(before.Loaded);
    // The same names serve each picture of a kind, so the tool must also replace its earlier
    // output correctly.
    const std::string png = PathOf("strip.png");
    const std::string repacked = PathOf(backdrop ? "again.bg" : "again.cnz");
    ASSERT_EQ(Run({"unpack", entry.path().string(), png}), 0) << err_.str();
    std::vector<std::string> pack = {"pack",
                                     png,
                                     repacked,
                                     "--frames",
                                     std::to_string(before.FrameCount),
                                     "--offset",
                                     std::to_string(before.OffsetX),
                                     std::to_string(before.OffsetY)};
    if (backdrop) pack.push_back("--backdrop");
    ASSERT_EQ(Run(pack), 0) << err_.str();
    const SpriteSheet after = Load(repacked, backdrop);
    ASSERT_TRUE(after.Loaded);
    EXPECT_EQ(after.FrameHeight, before.FrameHeight);
    EXPECT_EQ(after.FrameWidth, before.FrameWidth);
    EXPECT_EQ(after.OffsetX, before.OffsetX);
    EXPECT_EQ(after.OffsetY, before.OffsetY);
    EXPECT_EQ(PixelsOf(FrameStrip(after)), PixelsOf(FrameStrip(before)));
    ++files;
  }
  // A DATA folder that exists but holds no pictures fails here instead of passing with nothing
  // checked.
  EXPECT_GT(files, 0);
}

TEST_F(SpriteTool, PacksColour255IntoABackdrop) {
  Bitmap picture(4, 2);
  FillBox(picture, 0, 0, 4, 2, 255);
  const std::string png = WritePng("bright.png", picture, GamePalette(), true);
  // Neither --frames nor --offset is given, so this also covers pack with its defaults.
  ASSERT_EQ(Run({"pack", png, PathOf("bright.bg"), "--backdrop"}), 0) << err_.str();
  const SpriteSheet backdrop = Load(PathOf("bright.bg"), true);
  ASSERT_TRUE(backdrop.Loaded);
  EXPECT_EQ(PixelsOf(backdrop.Picture), PixelsOf(picture));
}

TEST_F(SpriteTool, RefusesToUnpackADamagedOrMissingFile) {
  EXPECT_EQ(Run({"unpack", PathOf("missing.cnz"), PathOf("x.png")}), 1);
  EXPECT_NE(err_.str().find("missing.cnz is missing or is not a valid sprite file"),
            std::string::npos);
  // Thirty bytes of the same value, under a name that marks them as a backdrop.
  const std::string damaged = Write("cut.bg", std::vector<uint8_t>(30, 7));
  EXPECT_EQ(Run({"unpack", damaged, PathOf("x.png")}), 1);
  // Both refused calls named x.png, so this check covers the two of them.
  EXPECT_FALSE(std::filesystem::exists(PathOf("x.png")));
}

TEST_F(SpriteTool, ContactSheetShowsEveryPictureOfTheFolder) {
  const std::filesystem::path data = work_.Path() / "DATA";
  std::filesystem::create_directories(data);
  SheetImage backdrop = Sheet(1, 50, 20);
  // Gives the backdrop a colour that no sprite can hold, so the search below also proves it is not
  // lost on the page.
  backdrop.Picture.Row(3)[3] = 255;
  ASSERT_TRUE(WriteFileBytes(data / "Small.bg", EncodeBackdropFile(backdrop)));
  // The labels' font, its name in another case than the game's.
  ASSERT_TRUE(WriteFileBytes(data / "Fnt6Swb.cnz", EncodeSpriteFile(Sheet(43, 9, 12))));
  ASSERT_TRUE(WriteFileBytes(data / "Wide.cnz", EncodeSpriteFile(Sheet(2, 700, 8))));
  ASSERT_TRUE(WriteFileBytes(data / "broken.cnz", {1, 2, 3}));
  ASSERT_TRUE(WriteFileBytes(data / "notes.txt", {'h', 'i'}));
  const std::string png = PathOf("sheet.png");
  ASSERT_EQ(Run({"sheet", data.string(), png}), 0) << err_.str();
  // The backdrop, the font, the wide sprite and the broken file count; notes.txt does not. A
  // broken picture is therefore counted without making the whole sheet fail.
  EXPECT_NE(out_.str().find("4 files"), std::string::npos) << out_.str();

  IndexedPicture page;
  std::string error;
  ASSERT_TRUE(ReadIndexedPng(png, page, error)) << error;
  EXPECT_GE(page.Pixels.Width(), 700) << "the widest frame fits";
  // The backdrop is drawn whole, colour 255 included, somewhere on the page.
  bool found = false;
  // Tries each position where a 50 x 20 block still fits and compares it row by row. The flags in
  // the loop conditions end all the loops at the first match, so the test does not depend on the
  // page's layout.
  for (int y = 0; !found && y + 20 <= page.Pixels.Height(); ++y)
    for (int x = 0; !found && x + 50 <= page.Pixels.Width(); ++x) {
      bool same = true;
      for (int r = 0; same && r < 20; ++r)
        same = std::equal(backdrop.Picture.Row(r), backdrop.Picture.Row(r) + 50,
                          page.Pixels.Row(y + r) + x);
      found = same;
    }
  EXPECT_TRUE(found);

  // A folder that does not exist is a refused input, not a wrong command line.
  EXPECT_EQ(Run({"sheet", (work_.Path() / "nothing").string(), png}), 1);
}

// A font whose every glyph is a solid block of its own colour: glyph frame k in colour k.
SheetImage BlockFont(int width, int height) {
  // Sheet supplies the 43 frames and their size, and its pixels are then all overwritten. Frames
  // count from one here: with a height of 8, rows 0 to 7 get colour 1 and rows 336 to 343 get
  // colour 43. One pixel is thus enough to tell which glyph was drawn.
  SheetImage font = Sheet(43, width, height);
  font.OffsetX = font.OffsetY = 0;
  for (int y = 0; y < font.Picture.Height(); ++y)
    std::fill_n(font.Picture.Row(y), width, static_cast<uint8_t>(1 + y / height));
  return font;
}

TEST_F(SpriteTool, ContactSheetLabelsAreWrittenInTheGameFont) {
  const std::filesystem::path data = work_.Path() / "DATA";
  std::filesystem::create_directories(data);
  // The margin and the one-pixel gap used below are the sheet's layout as this test expects it;
  // changing the layout means changing them here.
  constexpr int kGlyphWidth = 6, kGlyphHeight = 8, kMargin = 8;
  ASSERT_TRUE(
      WriteFileBytes(data / "FNT6SWB.cnz", EncodeSpriteFile(BlockFont(kGlyphWidth, kGlyphHeight))));
  SheetImage sprite = Sheet(3, 10, 5);
  // Only x is changed; y keeps the 34 from Sheet, which is why the label ends in "offset -2, 34".
  sprite.OffsetX = -2;
  ASSERT_TRUE(WriteFileBytes(data / "A_1.cnz", EncodeSpriteFile(sprite)));
  const std::string png = PathOf("sheet.png");
  ASSERT_EQ(Run({"sheet", data.string(), png}), 0) << err_.str();

  IndexedPicture page;
  std::string error;
  ASSERT_TRUE(ReadIndexedPng(png, page, error)) << error;
  // The first label, glyph by glyph from the top left margin, one pixel between glyphs; a
  // character the font lacks takes its last glyph.
  const std::string label = "A_1.cnz  3 frames of 10 x 5, offset -2, 34";
  // Stands for the font when asking which frame a character takes; the frame count is all that is
  // filled in for that.
  SpriteSheet glyphs;
  glyphs.FrameCount = 43;
  // The corner lies inside the margin, so nothing is drawn over it.
  const uint8_t background = page.Pixels.Row(0)[0];
  for (size_t i = 0; i < label.size(); ++i) {
    // Each character advances 7 pixels: the third one starts at 8 + 2 * 7 = 22, covers columns 22
    // to 27 and leaves column 28 as the gap.
    const int x = kMargin + static_cast<int>(i) * (kGlyphWidth + 1);
    // Keeps the reads below inside the row. The label's 42 characters reach far beyond the
    // 10-pixel sprite, so the page must be widened for its text.
    ASSERT_LT(x + kGlyphWidth, page.Pixels.Width());
    const int expected = GlyphFrame(glyphs, label[i]);
    EXPECT_EQ(page.Pixels.Row(kMargin)[x], expected)
        << "character " << i << " '" << label[i] << "'";
    // Together with the top left pixel, the bottom right one shows that the glyph is drawn at its
    // full size and in the right place.
    EXPECT_EQ(page.Pixels.Row(kMargin + kGlyphHeight - 1)[x + kGlyphWidth - 1], expected) << i;
    EXPECT_EQ(page.Pixels.Row(kMargin)[x + kGlyphWidth], background) << "no gap after glyph " << i;
  }
}

TEST_F(SpriteTool, ContactSheetTakesTheNamedFontOrRefusesWithoutOne) {
  const std::filesystem::path data = work_.Path() / "DATA";
  std::filesystem::create_directories(data);
  ASSERT_TRUE(WriteFileBytes(data / "Small.cnz", EncodeSpriteFile(Sheet(2, 12, 6))));
  const std::string png = PathOf("sheet.png");
  // The folder has no label font and none is named, so the tool refuses and its message must point
  // to the option that helps.
  EXPECT_EQ(Run({"sheet", data.string(), png}), 1);
  EXPECT_NE(err_.str().find("--font"), std::string::npos) << err_.str();
  EXPECT_FALSE(std::filesystem::exists(png));

  // Lies outside DATA, so it is read as the named font and not as one of the pictures.
  const std::string damaged = Write("damaged.cnz", {9, 9, 9});
  EXPECT_EQ(Run({"sheet", data.string(), png, "--font", damaged}), 1);
  EXPECT_NE(err_.str().find("damaged.cnz"), std::string::npos) << err_.str();
  EXPECT_FALSE(std::filesystem::exists(png));

  const std::string font = Write("labels.cnz", EncodeSpriteFile(BlockFont(5, 7)));
  ASSERT_EQ(Run({"sheet", data.string(), png, "--font", font}), 0) << err_.str();
  IndexedPicture page;
  std::string error;
  ASSERT_TRUE(ReadIndexedPng(png, page, error)) << error;
  // The first label starts at the margin, (8, 8), with the S of Small.cnz. S is the 19th letter
  // and BlockFont paints the 19th frame in colour 19.
  EXPECT_EQ(page.Pixels.Row(8)[8], 19) << "an S in the named font";
}

// None of the named files exist, yet the code is 2 and not 1: the command line is judged before
// any file is opened. The cases include missing arguments, values that are not numbers, an offset
// with one number, and an unknown option and command.
TEST_F(SpriteTool, ExplainsItsUsage) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"unpack", "a.cnz"},
                                             {"pack", "a.png", "b.cnz", "--frames", "x"},
                                             {"pack", "a.png", "b.cnz", "--offset", "1"},
                                             {"pack", "a.png", "b.cnz", "--colour"},
                                             {"sheet", "DATA", "out.png", "--font"},
                                             {"sheet", "DATA", "out.png", "--frames", "x"},
                                             {"draw", "a", "b"}}) {
    EXPECT_EQ(Run(args), 2);
    EXPECT_NE(err_.str().find("usage: korvane2-sprite"), std::string::npos);
  }
}

}  // namespace
}  // namespace kv
