/*
 * Writes a pack as text in the order the reader demands: header, title, author, then each level's
 * name, style, time and ten rows. The values are written as they are, without checking, so a pack
 * outside the format's limits gives text that the reader refuses.
 */
#include "game/level_pack_writer.h"

#include "game/level_pack_legend.h"

namespace kv {

namespace {

// Every line starts with '#', so the reader passes over it. LevelPackHash hashes this text too.
constexpr std::string_view kLegendComment =
    "# A Korvane2 level pack: see docs/levels.md.\n"
    "# Each cell is a floor character and an item character.\n"
    "# floors: . hole  # plain floor  ^ jump pad  = raft  @ rotator  ? changer  * teleporter\n"
    "#         : crumbling floor  - dark floor  _ key gap  + key bridge  E exit\n"
    "# items:  . none  h heart  k key  c clock  b bubble  t treasure  g gem  s start\n";

// The character for a code, or '!' for a code outside the list. No list contains '!', so the
// reader refuses such a cell rather than reading it as another code.
char Character(const auto& characters, int32_t code) {
  return code >= 0 && static_cast<size_t>(code) < characters.size() ? characters[code] : '!';
}

}  // namespace

std::string WriteLevelPack(const LevelPack& pack) {
  std::string text;
  text += kLevelPackHeader;
  text += '\n';
  text += kLegendComment;
  text += "title " + pack.Title + "\n";
  text += "author " + pack.Author + "\n";
  for (size_t index = 0; index < pack.Levels.size(); ++index) {
    const PackLevel& level = pack.Levels[index];
    text += "\n# level " + std::to_string(index + 1) + "\n";
    text += "level " + level.LevelName + "\n";
    text += "style " + std::to_string(level.FloorStyle) + "\n";
    text += "time " + std::to_string(level.TimeLimit) + "\n";
    for (int row = 1; row <= kGridSize; ++row) {
      text += kRowFrame;
      for (int column = 1; column <= kGridSize; ++column) {
        if (column > 1) text += ' ';
        text += Character(kFloorCharacters, level.FloorLayer.At(column, row));
        text += Character(kItemCharacters, level.ItemLayer.At(column, row));
      }
      text += kRowFrame;
      text += '\n';
    }
  }
  return text;
}

}  // namespace kv
