#include "graphics/sheet_fixtures.h"

#include <gtest/gtest.h>

#include <random>

#include "graphics/copy_loops.h"
#include "graphics/sprite_sheet.h"

namespace kv::testing {

TempFolder::TempFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "kv";
  for (char& c : name)
    if (c == '/') c = '_';
  path_ = std::filesystem::temp_directory_path() / ("kv_graphics_" + name);
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name,
                                        const std::vector<uint8_t>& bytes) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  EXPECT_TRUE(WriteFileBytes(file, bytes)) << file;
  return file;
}

std::vector<uint8_t> PixelsOf(const Bitmap& picture) {
  const std::size_t size = static_cast<std::size_t>(picture.Width()) * picture.Height();
  return {picture.Pixels(), picture.Pixels() + size};
}

Bitmap PictureOf(const std::vector<std::vector<uint8_t>>& rows) {
  Bitmap picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) picture.Row(y)[x] = rows[y][x];
  return picture;
}

SheetImage PatternedSheet(int frameCount, int frameWidth, int frameHeight, uint32_t seed) {
  SheetImage sheet;
  sheet.FrameCount = frameCount;
  sheet.FrameWidth = frameWidth;
  sheet.FrameHeight = frameHeight;
  sheet.OffsetX = -7;
  sheet.OffsetY = 13;
  sheet.Picture.Resize(frameWidth, frameCount * frameHeight);
  std::mt19937 random(seed);
  for (int y = 0; y < sheet.Picture.Height(); ++y) {
    uint8_t* row = sheet.Picture.Row(y);
    int x = 0;
    while (x < frameWidth) {
      // Alternate a transparent run and a run of colours, each of a random length.
      const int gap = static_cast<int>(random() % static_cast<uint32_t>(frameWidth + 2));
      for (int i = 0; i < gap && x < frameWidth; ++i) row[x++] = 0;
      const int solid = 1 + static_cast<int>(random() % 6);
      for (int i = 0; i < solid && x < frameWidth; ++i)
        row[x++] = static_cast<uint8_t>(1 + random() % 254);
    }
  }
  return sheet;
}

Bitmap DrawnFrames(const SpriteSheet& sheet, uint8_t background) {
  Bitmap target(sheet.FrameWidth, sheet.FrameCount * sheet.FrameHeight);
  FillBox(target, 0, 0, target.Width(), target.Height(), background);
  for (int frame = 1; frame <= sheet.FrameCount; ++frame)
    DrawSprite(sheet, frame, target, 0, (frame - 1) * sheet.FrameHeight);
  return target;
}

Bitmap DrawnFrames(const Bitmap& plain, int frameCount, int frameHeight, uint8_t background) {
  Bitmap target(plain.Width(), plain.Height());
  FillBox(target, 0, 0, target.Width(), target.Height(), background);
  for (int frame = 0; frame < frameCount; ++frame)
    CopyTransparent(plain, 0, frame * frameHeight, plain.Width(), frameHeight, target, 0,
                    frame * frameHeight);
  return target;
}

}  // namespace kv::testing
