#include "screens/best_players_screen.h"

#include <algorithm>
#include <array>

#include "core/game_context.h"
#include "graphics/dissolve.h"
#include "persist/best_players_file.h"
#include "screens/menu.h"
#include "screens/page_title.h"

namespace kv {

namespace {

constexpr int kRowLength = 30;
constexpr size_t kScoreDigits = 12;
constexpr uint8_t kLineColour = 8;

int TextY(int rank) { return 30 * rank + 65; }

// The first three places have colours of their own.
BitmapFont& RowFont(GameContext& game, int rank) {
  switch (rank) {
    case 1:
      return game.assets.fnt6SYB;
    case 2:
      return game.assets.fnt6SCB;
    case 3:
      return game.assets.fnt6SRB;
    default:
      return game.assets.fnt6SWB;
  }
}

void DrawShadowCentred(GameContext& game, int centreX, int y, std::string_view text,
                       Bitmap& target) {
  BitmapFont& font = game.assets.fnt6SWB;
  ScopedDrawMode shadow(font.Glyphs, kDrawShadow);
  DrawTextCentred(font, centreX, y, text, target);
}

// The rank mark after the digit, the line under the row, and a mark between each pair of
// three-digit groups that the score fills.
void DrawRowMarks(int rank, int64_t score, Bitmap& page) {
  FillBox(page, 95, 30 * rank + 81, 450, 1, kLineColour);
  FillBox(page, 110, 30 * rank + 79, 4, 2, kLineColour);
  static constexpr std::array<std::pair<int, int64_t>, 4> kGroupMarks = {
      {{498, 999}, {453, 999999}, {408, 999999999}, {363, 999999999999}}};
  for (const auto& [x, limit] : kGroupMarks)
    if (score > limit) FillBox(page, x, 30 * rank + 80, 4, 2, kLineColour);
}

}  // namespace

std::string BestPlayersRowText(int rank, const BestPlayerSlot& slot) {
  std::string row(kRowLength, ' ');
  row[0] = static_cast<char>('0' + rank);
  const std::string name = slot.Name.substr(0, kMaxNameLength);
  std::copy(name.begin(), name.end(), row.begin() + 2);
  std::string score = std::to_string(slot.Score);
  if (score.size() > kScoreDigits) score.erase(0, score.size() - kScoreDigits);
  std::copy(score.begin(), score.end(), row.end() - static_cast<std::ptrdiff_t>(score.size()));
  return row;
}

void ShowBestPlayers(GameContext& game) {
  game.GameState = kStateBestPlayers;
  Bitmap& page = game.screen.EffectBuffer;
  DrawPageTitle(game, page, "Best Players");
  for (int rank = 1; rank <= 9; ++rank) {
    const BestPlayerSlot& slot = game.bestPlayers.Slot(rank);
    const std::string row = BestPlayersRowText(rank, slot);
    DrawRowMarks(rank, slot.Score, page);
    DrawShadowCentred(game, 324, TextY(rank) + 2, row, page);
    DrawTextCentred(RowFont(game, rank), 320, TextY(rank), row, page);
  }
  for (int rank = 1; rank <= 9; ++rank) {
    const std::string level = std::to_string(game.bestPlayers.Slot(rank).Level);
    DrawShadowCentred(game, 594, TextY(rank) + 2, level, page);
    DrawTextCentred(RowFont(game, rank), 590, TextY(rank), level, page);
  }
  DissolveToScreen(game.screen);
  game.keys.ClearKeys();
}

void BestPlayersFrame(GameContext& game) {
  const int rank = game.NewEntryRank;
  if (rank >= 1 && rank <= 9) {
    // Every 8 frames the row switches between its own colour and a half-darkened version.
    const bool dimmed = (game.FrameTicks / 8) % 2 == 1;
    const BestPlayerSlot& slot = game.bestPlayers.Slot(rank);
    Bitmap& target = *game.screen.DrawTarget;
    const std::string row = BestPlayersRowText(rank, slot);
    const std::string level = std::to_string(slot.Level);
    for (const auto& [centreX, text] : {std::pair<int, std::string_view>{320, row}, {590, level}}) {
      if (dimmed)
        DrawShadowCentred(game, centreX, TextY(rank), text, target);
      else
        DrawTextCentred(RowFont(game, rank), centreX, TextY(rank), text, target);
    }
  }
  if (game.keys.AnyKeyDown()) {
    game.GameState = kStateMenu;
    // After a name entry the menu's music has to start again; from the menu it still plays.
    if (game.NewEntryRank != 0) PlayLooped(game.sound, 20);
    ShowMenu(game);
    game.keys.ClearKeys();
  }
}

}  // namespace kv
