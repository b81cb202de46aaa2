/*
 * Composes the page of the nine best results once, then redraws at most one row of it per frame.
 * ShowBestPlayers builds the picture in the effect buffer and dissolves it in; BestPlayersFrame
 * then works on the current draw target. Both take their text from BestPlayersRow and their height
 * from TextY, so the blinking row lands exactly on the composed one. NewEntryRank links the page
 * to its callers: name entry sets it before coming here, and ShowMenu puts it back to 0.
 */
#include "screens/best_players_screen.h"

#include <algorithm>
#include <array>

#include "game/decimal_text.h"
#include "game/machinery.h"
#include "game/play_sounds.h"
#include "game/play_state.h"
#include "graphics/dissolve.h"
#include "persist/best_players_file.h"
#include "screens/menu.h"
#include "screens/page_title.h"

namespace kv {

namespace {

constexpr size_t kScoreDigits = 12;
constexpr uint8_t kLineColour = 8;

int TextY(int rank) { return 30 * rank + 65; }

// The first three places have colours of their own.
BitmapFont& RowFont(AssetCatalogue& assets, int rank) {
  switch (rank) {
    case 1:
      return assets.fnt6SYB;
    case 2:
      return assets.fnt6SCB;
    case 3:
      return assets.fnt6SRB;
    default:
      return assets.fnt6SWB;
  }
}

void DrawShadowCentred(AssetCatalogue& assets, int centreX, int y, std::string_view text,
                       Bitmap& target) {
  BitmapFont& font = assets.fnt6SWB;
  // Ranks 4 to 9 draw their own text in this same font, so the shadow mode must not outlast this
  // call.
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
  // A score of 1234567 passes the first two limits and gets marks at x 498 and 453. The last limit
  // needs 13 digits, one more than the row shows.
  for (const auto& [x, limit] : kGroupMarks)
    if (score > limit) FillBox(page, x, 30 * rank + 80, 4, 2, kLineColour);
}

}  // namespace

// The rank must be 1 to 9 to give a single digit. The blanks go in first because the gaps around
// the name and before a short score are not written later. The name is cut so that it cannot run
// into the score; 1234567 fills places 23 to 29.
BestPlayersRow::BestPlayersRow(int rank, const BestPlayerSlot& slot) {
  chars_.fill(' ');
  chars_[0] = static_cast<char>('0' + rank);
  const size_t nameLength = std::min(slot.Name.size(), kMaxNameLength);
  std::copy_n(slot.Name.begin(), nameLength, chars_.begin() + 2);
  const DecimalText digits(slot.Score);
  std::string_view score = digits.View();
  if (score.size() > kScoreDigits) score.remove_prefix(score.size() - kScoreDigits);
  std::copy(score.begin(), score.end(), chars_.end() - static_cast<std::ptrdiff_t>(score.size()));
}

void ShowBestPlayers(PlayState& game, Machinery& machine) {
  game.GameState = kStateBestPlayers;
  Bitmap& page = machine.screen.EffectBuffer;
  DrawPageTitle(machine.assets, page, "Best Players");
  for (int rank = 1; rank <= 9; ++rank) {
    const BestPlayerSlot& slot = game.bestPlayers.Slot(rank);
    const BestPlayersRow row(rank, slot);
    DrawRowMarks(rank, slot.Score, page);
    DrawShadowCentred(machine.assets, 324, TextY(rank) + 2, row.View(), page);
    DrawTextCentred(RowFont(machine.assets, rank), 320, TextY(rank), row.View(), page);
  }
  for (int rank = 1; rank <= 9; ++rank) {
    const DecimalText level(game.bestPlayers.Slot(rank).Level);
    DrawShadowCentred(machine.assets, 594, TextY(rank) + 2, level.View(), page);
    DrawTextCentred(RowFont(machine.assets, rank), 590, TextY(rank), level.View(), page);
  }
  DissolveToScreen(machine.screen);
  // BestPlayersFrame leaves on any key down, so a press from before or during the dissolve must
  // not linger.
  ForgetKeys(game);
}

void BestPlayersFrame(PlayState& game, Machinery& machine) {
  const int rank = game.NewEntryRank;
  // Rank 0 means the page was opened from the menu, and slot 10 has no row here, so neither
  // blinks.
  if (rank >= 1 && rank <= 9) {
    // Every 8 frames the row switches between its own colour and a half-darkened version.
    const bool dimmed = (game.FrameTicks / 8) % 2 == 1;
    const BestPlayerSlot& slot = game.bestPlayers.Slot(rank);
    Bitmap& target = *machine.screen.DrawTarget;
    const BestPlayersRow row(rank, slot);
    const DecimalText level(slot.Level);
    for (const auto& [centreX, text] :
         {std::pair<int, std::string_view>{320, row.View()}, {590, level.View()}}) {
      if (dimmed)
        DrawShadowCentred(machine.assets, centreX, TextY(rank), text, target);
      else
        DrawTextCentred(RowFont(machine.assets, rank), centreX, TextY(rank), text, target);
    }
  }
  if (game.keys.AnyKeyDown()) {
    game.GameState = kStateMenu;
    // After a name entry the menu's music has to start again; from the menu it still plays.
    if (game.NewEntryRank != 0) PlayLooped(machine.sound, game.SoundEnabled, kSoundMenuMusic);
    // This resets NewEntryRank to 0, so the music test above has to come first.
    ShowMenu(game, machine);
    game.keys.ClearKeys();
  }
}

}  // namespace kv
