// A picture file of any content, read in memory as a sprite sheet, a backdrop and a font, and
// every frame of whatever loaded drawn in every mode the game uses, placed inside, across and
// beyond the edges of the screen. A sheet that does not load must say why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "graphics/bitmap_font.h"
#include "graphics/sprite_sheet.h"

namespace {

constexpr uint16_t kModes[] = {kv::kDrawOpaque, kv::kDrawNormal, kv::kDrawDithered,
                               kv::kDrawShadow};

void DrawEveryFrame(kv::SpriteSheet& sheet, kv::Bitmap& screen) {
  if (!sheet.Loaded) return;
  const int places[][2] = {{sheet.OffsetX, sheet.OffsetY},
                           {-sheet.FrameWidth / 2, -sheet.FrameHeight / 2},
                           {kv::kScreenWidth - 5, kv::kScreenHeight - 5}};
  for (uint16_t mode : kModes) {
    kv::ScopedDrawMode scoped(sheet, mode);
    for (int frame = 0; frame <= sheet.FrameCount + 1; ++frame)
      for (const auto& place : places) kv::DrawSprite(sheet, frame, screen, place[0], place[1]);
  }
}

// A loaded sheet has no damage to tell, and an unloaded one always names its damage.
void ExpectReasonUnlessLoaded(const std::string& damage, const kv::SpriteSheet& sheet) {
  if (sheet.Loaded != damage.empty()) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  static kv::Bitmap screen(kv::kScreenWidth, kv::kScreenHeight);
  kv::SpriteSheet sprite;
  ExpectReasonUnlessLoaded(kv::ReadSpriteSheet(sprite, bytes), sprite);
  DrawEveryFrame(sprite, screen);
  kv::SpriteSheet backdrop;
  ExpectReasonUnlessLoaded(kv::ReadBackdrop(backdrop, bytes), backdrop);
  DrawEveryFrame(backdrop, screen);
  kv::BitmapFont font;
  ExpectReasonUnlessLoaded(kv::ReadFont(font, bytes), font.Glyphs);
  DrawEveryFrame(font.Glyphs, screen);
  // Every character, also those without a glyph, through the text routines.
  constexpr std::string_view kText = "Az09 .,@_*#\x7f\xff";
  kv::DrawText(font, -3, 390, kText, screen);
  kv::DrawTextCentred(font, 320, -2, kText, screen);
  kv::ReleaseFont(font);
  kv::ReleaseSheet(backdrop);
  kv::ReleaseSheet(sprite);
  return 0;
}
