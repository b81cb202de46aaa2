#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/sprite_sheet.h"

namespace kv {

// What a command did: on success a line about the result, otherwise the error. A command that
// fails writes nothing.
struct ToolOutcome {
  bool Ok = false;
  std::string Message;
};

// All frames of a loaded sheet as they look on screen, stacked vertically on colour 0: skip
// runs and transparent pixels become 0, columns right of the frames are left out.
Bitmap FrameStrip(const SpriteSheet& sheet);

// Writes the frames of a .cnz or .bg file (told apart by the name's ending) as an indexed PNG
// strip in the game's palette.
ToolOutcome Unpack(const std::filesystem::path& sheetFile, const std::filesystem::path& png);

struct PackOptions {
  int32_t FrameCount = 1;
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  bool Backdrop = false;  // write a .bg instead of a .cnz
};

// Turns an indexed PNG strip in the game's palette into a sprite or backdrop file. Refuses a
// PNG that is not indexed, whose palette is not the game's, whose height does not divide into
// the frames, or that uses colour 255 in a sprite.
ToolOutcome Pack(const std::filesystem::path& png, const std::filesystem::path& out,
                 const PackOptions& options);

// Draws every .cnz and .bg file of a folder, each labelled with its name and geometry, into
// one indexed PNG. The labels are drawn with the game's font `fontFile`, by default the small
// white font FNT6SWB.cnz of the folder itself.
ToolOutcome ContactSheet(const std::filesystem::path& folder, const std::filesystem::path& png,
                         const std::optional<std::filesystem::path>& fontFile);

// The command line: korvane2-sprite unpack|pack|sheet ... Returns the process's exit status.
int RunSpriteTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kv
