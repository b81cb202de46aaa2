/*
 * Converts the game's sprite and backdrop files to indexed PNGs and back, and draws a whole folder
 * of them on one labelled page. RunSpriteTool reads the command line and calls Unpack, Pack or
 * ContactSheet; each returns a ToolOutcome, which Finish prints and turns into the exit status.
 * Unpack and Pack share one layout, the frames stacked from top to bottom in a single strip, so a
 * picture can go out, be edited and come back. Pixels stay palette indices all the way, and Pack
 * therefore insists on the game's own colours.
 */
#include "tools/sprite/sprite_tool.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <ostream>

#include "graphics/bitmap_font.h"
#include "graphics/bmp_reader.h"
#include "graphics/palette.h"
#include "graphics/sprite_file_format.h"
#include "tools/picture_writers/picture_writers.h"
#include "tools/png/png_file.h"

namespace kv {

namespace {

// The game's file names come in any case.
std::string LowerExtension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold for characters outside ASCII.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

// The extension alone decides between the two formats; the content is not looked at.
bool IsBackdropName(const std::filesystem::path& file) { return LowerExtension(file) == ".bg"; }

bool IsPictureName(const std::filesystem::path& file) {
  return IsBackdropName(file) || LowerExtension(file) == ".cnz";
}

// Reports no error itself: callers must look at `Loaded` before they use the sheet.
SpriteSheet LoadAnySheet(const std::filesystem::path& file) {
  SpriteSheet sheet;
  if (IsBackdropName(file))
    LoadBackdrop(sheet, file);
  else
    LoadSpriteSheet(sheet, file);
  return sheet;
}

// For a loaded sheet or one about to be written.
template <typename Sheet>
std::string Geometry(const Sheet& sheet) {
  return std::to_string(sheet.FrameCount) + " frames of " + std::to_string(sheet.FrameWidth) +
         " x " + std::to_string(sheet.FrameHeight) + ", offset (" + std::to_string(sheet.OffsetX) +
         ", " + std::to_string(sheet.OffsetY) + ")";
}

// Takes four bits at a time from the highest of the 24 down, so 0x0A1B2C gives "#0A1B2C" with its
// leading zero kept. Bits above the 24 are ignored.
std::string Hex(uint32_t colour) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  for (int shift = 20; shift >= 0; shift -= 4) text += kDigits[(colour >> shift) & 0xF];
  return text;
}

ToolOutcome Failure(std::string message) { return {false, std::move(message)}; }

// Checks that every colour the picture uses means the same in its palette as in the game's.
std::string PaletteMismatch(const IndexedPicture& picture, const std::string& name) {
  // Marks the colours that really occur, so that unused palette entries may differ from the game's
  // or be missing.
  bool used[256] = {};
  for (int y = 0; y < picture.Pixels.Height(); ++y)
    for (int x = 0; x < picture.Pixels.Width(); ++x) used[picture.Pixels.Row(y)[x]] = true;
  for (std::size_t i = 0; i < 256; ++i) {
    if (!used[i]) continue;
    // Must come before the comparison below: a PNG's palette may have fewer than 256 entries, and
    // a pixel can name one past its end.
    if (i >= picture.Palette.size())
      return name + " uses colour " + std::to_string(i) + ", which its palette lacks";
    if (picture.Palette[i] != kPalette[i])
      return name + "'s colour " + std::to_string(i) + " is " + Hex(picture.Palette[i]) +
             " where the game's is " + Hex(kPalette[i]) +
             ": save it with the game's palette (as unpack writes it)";
  }
  // An empty text means that the palettes agree; Pack tests for that.
  return {};
}

}  // namespace

// Frames are numbered from 1, so with frames 16 pixels high, frame 3 starts at y = 32. Pack cuts a
// picture by the same rule.
Bitmap FrameStrip(const SpriteSheet& sheet) {
  Bitmap strip(sheet.FrameWidth, sheet.FrameCount * sheet.FrameHeight);
  for (int frame = 1; frame <= sheet.FrameCount; ++frame)
    DrawSprite(sheet, frame, strip, 0, (frame - 1) * sheet.FrameHeight);
  return strip;
}

ToolOutcome Unpack(const std::filesystem::path& sheetFile, const std::filesystem::path& png) {
  const SpriteSheet sheet = LoadAnySheet(sheetFile);
  const std::string kind = IsBackdropName(sheetFile) ? "backdrop" : "sprite";
  if (!sheet.Loaded)
    return Failure(sheetFile.string() + " is missing or is not a valid " + kind + " file");
  if (!WriteIndexedPng(png, FrameStrip(sheet))) return Failure("cannot write " + png.string());
  // The strip shows neither the frame count nor the offsets, so the message states them: they are
  // what --frames and --offset need when the picture is packed again.
  return {true, sheetFile.string() + ": " + kind + ", " + Geometry(sheet)};
}

// Makes every check before anything is encoded and writes the output last, so a refused picture
// leaves an existing file as it was.
ToolOutcome Pack(const std::filesystem::path& png, const std::filesystem::path& out,
                 const PackOptions& options) {
  const std::string name = png.string();
  IndexedPicture picture;
  std::string error;
  if (!ReadIndexedPng(png, picture, error)) return Failure(error);
  if (error = PaletteMismatch(picture, name); !error.empty()) return Failure(error);
  const int height = picture.Pixels.Height();
  // A count below 1 is tested first, which also keeps zero out of the remainder. A picture 96
  // pixels high divides into 4 frames of 24, but is refused for 5 because one row would be left
  // over.
  if (options.FrameCount < 1 || height % options.FrameCount != 0)
    return Failure(name + " is " + std::to_string(height) +
                   " pixels high, which does not divide into " +
                   std::to_string(options.FrameCount) + " frames");
  // Widened to 64 bits before abs, because the lowest 32-bit number has no positive counterpart in
  // 32 bits.
  if (std::abs(int64_t{options.OffsetX}) > kMaxSheetOffset ||
      std::abs(int64_t{options.OffsetY}) > kMaxSheetOffset)
    return Failure("offsets must lie within -" + std::to_string(kMaxSheetOffset) + " and " +
                   std::to_string(kMaxSheetOffset));
  // Rows are scanned from the top and the first offending pixel ends the check, so the message
  // gives a place the artist can go to.
  if (!options.Backdrop)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < picture.Pixels.Width(); ++x)
        if (picture.Pixels.Row(y)[x] == kSkipMarker)
          return Failure(name + " uses colour 255 at (" + std::to_string(x) + ", " +
                         std::to_string(y) +
                         "): a sprite cannot, 255 marks its skipped runs (a backdrop can)");

  SheetImage sheet;
  sheet.FrameCount = options.FrameCount;
  sheet.FrameWidth = picture.Pixels.Width();
  sheet.FrameHeight = height / options.FrameCount;
  sheet.OffsetX = options.OffsetX;
  sheet.OffsetY = options.OffsetY;
  // Moved rather than copied, so it comes after the width has been read from the picture;
  // `picture.Pixels` must not be used below this line.
  sheet.Picture = std::move(picture.Pixels);
  const std::vector<uint8_t> bytes =
      options.Backdrop ? EncodeBackdropFile(sheet) : EncodeSpriteFile(sheet);
  // The encoders signal failure with an empty result.
  if (bytes.empty()) return Failure("cannot make a game file of " + name);
  if (!WriteFileBytes(out, bytes)) return Failure("cannot write " + out.string());
  return {true,
          out.string() + ": " + (options.Backdrop ? "backdrop, " : "sprite, ") + Geometry(sheet)};
}

namespace {

// The contact sheet's look: a dark grey page, labels in the game's own small white font, frames
// outlined a little lighter than the page so that their extent shows around transparent pixels.
constexpr uint8_t kPage = 18;
// A palette index like the page colour, not an RGB value.
constexpr uint8_t kOutline = 21;
constexpr int kMargin = 8;
constexpr int kGap = 4;
// Leaves 640 pixels between the margins; ContactSheet widens the page when a frame or label needs
// more.
constexpr int kMinPageWidth = 640 + 2 * kMargin;
// Kept in lower case, because file names are lowered before they are compared with it.
constexpr const char* kLabelFontName = "fnt6swb.cnz";

// A file that failed to load keeps its entry, with a label but no frames, so that it still shows
// on the page.
struct Entry {
  std::string Label;
  SpriteSheet Sheet;
};

// What a label says of a sheet, in the characters the game's fonts have.
std::string LabelGeometry(const SpriteSheet& sheet) {
  return std::to_string(sheet.FrameCount) + " frames of " + std::to_string(sheet.FrameWidth) +
         " x " + std::to_string(sheet.FrameHeight) + ", offset " + std::to_string(sheet.OffsetX) +
         ", " + std::to_string(sheet.OffsetY);
}

// Every character takes one glyph's width plus a pixel of space: ten characters of a font 6 pixels
// wide need 70.
int LabelWidth(const BitmapFont& font, const std::string& label) {
  return static_cast<int>(label.size()) * (font.Glyphs.FrameWidth + 1);
}

// Places every label and frame from the top, frames left to right and wrapping at the page's
// width; with `page` set it also draws them. Returns the height used.
int LayOut(const std::vector<Entry>& entries, BitmapFont& font, int pageWidth, Bitmap* page) {
  // Run twice by ContactSheet, first to measure and then to draw. Drawing must never influence a
  // position, or the page would no longer fit the height measured for it.
  const int labelHeight = font.Glyphs.FrameHeight;
  int y = kMargin;
  for (const Entry& entry : entries) {
    if (page) DrawText(font, kMargin, y, entry.Label, *page);
    // The extra pixel makes room for the outline, which is drawn one row above the frame.
    y += labelHeight + kGap + 1;
    const SpriteSheet& sheet = entry.Sheet;
    if (!sheet.Loaded) {
      y += kGap;
      continue;
    }
    int x = kMargin + 1;
    for (int frame = 1; frame <= sheet.FrameCount; ++frame) {
      // The first frame of a row never wraps, however wide it is, as that would only leave an
      // empty row. On a page 656 wide, frames of 100 start at 9, 113 and so on to 529; the next,
      // at 633, would end beyond the margin at 648 and moves down.
      if (x > kMargin + 1 && x + sheet.FrameWidth + 1 > pageWidth - kMargin) {
        x = kMargin + 1;
        y += sheet.FrameHeight + kGap;
      }
      if (page) {
        // The box is one pixel larger than the frame on each side, so the outline never covers the
        // picture.
        FrameBox(*page, x - 1, y - 1, sheet.FrameWidth + 2, sheet.FrameHeight + 2, kOutline);
        DrawSprite(sheet, frame, *page, x, y);
      }
      // With a gap of 4, two pixels of page stay visible between the outlines of neighbouring
      // frames.
      x += sheet.FrameWidth + kGap;
    }
    y += sheet.FrameHeight + kGap + labelHeight;
  }
  return y + kMargin;
}

}  // namespace

ToolOutcome ContactSheet(const std::filesystem::path& folder, const std::filesystem::path& png,
                         const std::optional<std::filesystem::path>& fontFile) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // The error-code forms are used so that an unreadable folder ends the loop and is reported below
  // instead of throwing. Subfolders are not entered.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error))
    if (it->is_regular_file() && IsPictureName(it->path())) files.push_back(it->path());
  if (error) return Failure("cannot read the folder " + folder.string());
  if (files.empty()) return Failure("no .cnz or .bg files in " + folder.string());
  // A directory is listed in no particular order; sorting gives the same page for the same folder
  // each time.
  std::sort(files.begin(), files.end());

  // The labels' font: the one named, else the game's own from the folder (its name in any case).
  std::filesystem::path fontPath;
  if (fontFile) {
    fontPath = *fontFile;
  } else {
    // There is no early exit, so if several names differ only in case, the last in sorted order is
    // used.
    for (const std::filesystem::path& file : files) {
      std::string name = file.filename().string();
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (name == kLabelFontName) fontPath = file;
    }
    if (fontPath.empty())
      return Failure(folder.string() +
                     " has no FNT6SWB.cnz for the labels: name a font with --font FILE.cnz");
  }
  BitmapFont font;
  LoadFont(font, fontPath);
  // Needed before any label is measured, since the label widths and heights come from the font's
  // glyphs.
  if (!font.Glyphs.Loaded || font.Glyphs.FrameCount < 1)
    return Failure(fontPath.string() + " is missing or is not a valid font file");

  std::vector<Entry> entries;
  int pageWidth = kMinPageWidth;
  for (const std::filesystem::path& file : files) {
    Entry entry{file.filename().string(), LoadAnySheet(file)};
    entry.Label += entry.Sheet.Loaded ? "  " + LabelGeometry(entry.Sheet) : "  not loadable";
    // The page grows to its widest frame or label. A frame 640 wide needs 658: two margins of 8
    // and a pixel of outline on each side.
    pageWidth = std::max({pageWidth, entry.Sheet.FrameWidth + 2 * kMargin + 2,
                          LabelWidth(font, entry.Label) + 2 * kMargin});
    entries.push_back(std::move(entry));
  }
  // With no page given, LayOut only measures.
  const int pageHeight = LayOut(entries, font, pageWidth, nullptr);
  // Checked before the bitmap is made, so that a huge folder is refused without first claiming
  // memory for its page.
  if (pageWidth > kMaxBmpSide || pageHeight > kMaxBmpSide)
    return Failure("the contact sheet of " + folder.string() + " would be too large");
  Bitmap page(pageWidth, pageHeight);
  FillBox(page, 0, 0, pageWidth, pageHeight, kPage);
  // The entries, font and width must be those of the measuring call, as the page was made to that
  // height.
  LayOut(entries, font, pageWidth, &page);
  if (!WriteIndexedPng(png, page)) return Failure("cannot write " + png.string());
  return {true,
          png.string() + ": " + std::to_string(entries.size()) + " files of " + folder.string()};
}

namespace {

constexpr const char* kUsage =
    "usage: korvane2-sprite unpack FILE.cnz|FILE.bg OUT.png\n"
    "       korvane2-sprite pack IN.png OUT [--frames N] [--offset X Y] [--backdrop]\n"
    "       korvane2-sprite sheet DATA_FOLDER OUT.png [--font FONT.cnz]\n";

// The whole text must be a number that fits 32 bits; "4x" and an empty text are refused.
bool ParseInt(const std::string& text, int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end;
}

// Success goes to `out`, failure to `err` with the tool's name in front. A failed command gives
// status 1, whereas a bad command line gives 2.
int Finish(const ToolOutcome& outcome, std::ostream& out, std::ostream& err) {
  (outcome.Ok ? out : err) << (outcome.Ok ? "" : "korvane2-sprite: ") << outcome.Message << "\n";
  return outcome.Ok ? 0 : 1;
}

}  // namespace

int RunSpriteTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto usage = [&err]() {
    err << kUsage;
    return 2;
  };
  if (args.empty()) return usage();
  const std::string& command = args[0];
  // The argument count must match exactly, so a surplus argument falls through to the usage text.
  if (command == "unpack" && args.size() == 3) return Finish(Unpack(args[1], args[2]), out, err);
  if (command == "sheet" && args.size() == 3)
    return Finish(ContactSheet(args[1], args[2], std::nullopt), out, err);
  if (command == "sheet" && args.size() == 5 && args[3] == "--font")
    return Finish(ContactSheet(args[1], args[2], std::filesystem::path(args[4])), out, err);
  // The other commands have returned by now, so what remains must be pack with both its file
  // names.
  if (command != "pack" || args.size() < 3) return usage();
  PackOptions options;
  // An option whose values are missing fails its length test and ends in the usage text. When an
  // option is repeated, the last one counts.
  for (std::size_t i = 3; i < args.size(); ++i) {
    if (args[i] == "--backdrop") {
      options.Backdrop = true;
    } else if (args[i] == "--frames" && i + 1 < args.size()) {
      // Only the form of the number is checked here; a count of 0 passes and is refused by Pack
      // with a message of its own.
      if (!ParseInt(args[++i], options.FrameCount)) return usage();
    } else if (args[i] == "--offset" && i + 2 < args.size()) {
      if (!ParseInt(args[i + 1], options.OffsetX) || !ParseInt(args[i + 2], options.OffsetY))
        return usage();
      // Steps over both offsets; the loop's own increment then moves past the option.
      i += 2;
    } else {
      return usage();
    }
  }
  return Finish(Pack(args[1], args[2], options), out, err);
}

}  // namespace kv
