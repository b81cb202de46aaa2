#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "graphics/bitmap.h"

namespace kv {

// DrawMode bits: how a sheet's pixels meet the target.
enum DrawModeBits : uint16_t {
  kVisible = 1,
  kTransparent = 2,
  kEvenSquares = 4,
  kOddSquares = 8,
  kShadowEven = 0x10,
  kShadowOdd = 0x20,
};
// The modes the game uses.
constexpr uint16_t kDrawOpaque = kVisible;                                  // 1, backdrops
constexpr uint16_t kDrawNormal = kVisible | kTransparent;                   // 3
constexpr uint16_t kDrawDithered = kVisible | kTransparent | kEvenSquares;  // 7
constexpr uint16_t kDrawShadow = kVisible | kShadowEven;                    // 17

// Equally sized frames stacked vertically in one picture, frame f (from 1) occupying rows
// (f - 1) x FrameHeight to f x FrameHeight - 1. OffsetX and OffsetY are added by callers.
struct SpriteSheet {
  bool SkipCoded = false;
  bool Loaded = false;
  int32_t FrameCount = 0;
  int32_t FrameWidth = 0;
  int32_t FrameHeight = 0;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  Bitmap Picture;
  uint16_t DrawMode = 0;
};

// Fills the sheet from the bytes of a sprite file (.cnz). A sheet already loaded is kept. Bytes
// that are not a whole sprite file leave the sheet unloaded, and the result says why
// ("damaged: ..."); it is empty when the sheet is loaded.
std::string ReadSpriteSheet(SpriteSheet& sheet, std::span<const uint8_t> bytes);
// Fills the sheet from the bytes of a backdrop file (.bg), drawn opaque; as ReadSpriteSheet.
std::string ReadBackdrop(SpriteSheet& sheet, std::span<const uint8_t> bytes);
// Read the file whole, then its bytes as above; the result is also why a file could not be read
// ("cannot open: No such file or directory", "larger than N bytes").
std::string LoadSpriteSheet(SpriteSheet& sheet, const std::filesystem::path& file);
std::string LoadBackdrop(SpriteSheet& sheet, const std::filesystem::path& file);
void ReleaseSheet(SpriteSheet& sheet);

// Draws frame (from 1) with its top left corner at (x, y), clipped to the target, in the
// sheet's DrawMode.
void DrawSprite(const SpriteSheet& sheet, int frame, Bitmap& target, int x, int y);

// Sets a shared sheet's DrawMode for one drawing and puts the normal mode back afterwards.
class ScopedDrawMode {
 public:
  ScopedDrawMode(SpriteSheet& sheet, uint16_t mode) : sheet_(sheet) { sheet_.DrawMode = mode; }
  ~ScopedDrawMode() { sheet_.DrawMode = kDrawNormal; }
  ScopedDrawMode(const ScopedDrawMode&) = delete;
  ScopedDrawMode& operator=(const ScopedDrawMode&) = delete;

 private:
  SpriteSheet& sheet_;
};

}  // namespace kv
