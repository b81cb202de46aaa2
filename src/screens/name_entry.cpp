#include "screens/name_entry.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/decimal_text.h"
#include "game/machinery.h"
#include "game/play_sounds.h"
#include "game/play_state.h"
#include "graphics/dissolve.h"
#include "persist/best_players_file.h"
#include "screens/best_players_screen.h"
#include "screens/best_players_store.h"
#include "screens/page_title.h"

namespace kv {

namespace {

constexpr uint8_t kBoxColour = 7;

// "level L with S points", put together in place: the page is redrawn every frame.
class ResultLine {
 public:
  explicit ResultLine(const BestPlayerSlot& entry) {
    const DecimalText level(entry.Level);
    const DecimalText score(entry.Score);
    for (std::string_view part :
         {std::string_view("level "), level.View(), std::string_view(" with "), score.View(),
          std::string_view(" points")})
      Append(part);
  }
  std::string_view View() const { return {chars_.data(), length_}; }

 private:
  void Append(std::string_view part) {
    std::copy(part.begin(), part.end(), chars_.begin() + static_cast<std::ptrdiff_t>(length_));
    length_ += part.size();
  }
  std::array<char, 64> chars_{};  // two numbers of at most 20 characters and 18 of words
  size_t length_ = 0;
};

// Everything but the input box, which the frame draws after the cursor.
void ComposeNameEntry(PlayState& game, Machinery& machine, Bitmap& page) {
  DrawPageTitle(machine.assets, page, "The Winner");
  AssetCatalogue& assets = machine.assets;
  const BestPlayerSlot& entry = game.bestPlayers.Slot(kBestPlayerSlots);
  DrawTextCentred(assets.fnt6SYB, 320, 120, "congratulation", page);
  DrawTextCentred(assets.fnt6SCB, 320, 140, "Your Result is", page);
  DrawTextCentred(assets.fnt6SYB, 320, 160, ResultLine(entry).View(), page);
  DrawTextCentred(assets.fnt6SGB, 320, 180, "Enter Your Name Here", page);
  DrawTextCentred(assets.fnt6MWB, 320, 210, entry.Name, page);
}

void DrawInputBox(Bitmap& page) { FrameBox(page, 120, 200, 400, 41, kBoxColour); }

void Append(std::string& name, char c) {
  if (name.size() < kMaxNameLength) name += c;
}

}  // namespace

bool ResultQualifies(const PlayState& game) {
  return game.progress.CheckpointScore > game.bestPlayers.Slot(9).Score && !game.progress.Homework;
}

void ShowNameEntry(PlayState& game, Machinery& machine) {
  PlayEffect(machine.sound, game.SoundEnabled, kSoundTitleMusic);
  game.GameState = kStateNameEntry;
  BestPlayerSlot& entry = game.bestPlayers.Slot(kBestPlayerSlots);
  entry.Score = game.progress.CheckpointScore;
  entry.Level = game.progress.CheckpointLevel;
  ComposeNameEntry(game, machine, machine.screen.EffectBuffer);
  DrawInputBox(machine.screen.EffectBuffer);
  DissolveToScreen(machine.screen);
  ForgetKeys(game);
}

void NameEntryFrame(PlayState& game, Machinery& machine) {
  Bitmap& page = *machine.screen.DrawTarget;
  ComposeNameEntry(game, machine, page);
  if (game.LevelTicks % 2 == 0) {
    const BitmapFont& font = machine.assets.fnt6MWB;
    FrameBox(page, font.LastX + font.LastWidth, 205, 3, 30, kBoxColour);
  }
  DrawInputBox(page);
  KeyTable& keys = game.keys;
  if (!keys.AnyKeyDown()) return;
  // A frame takes one press (the others wait in the order typed), so one of these is down.
  std::string& name = game.bestPlayers.Slot(kBestPlayerSlots).Name;
  for (char c = 'A'; c <= 'Z'; ++c)
    if (keys.IsKeyDown(c)) Append(name, c);
  for (char c = '0'; c <= '9'; ++c)
    if (keys.IsKeyDown(c)) Append(name, c);
  if (keys.IsKeyDown(kKeySpace)) Append(name, ' ');
  if (keys.IsKeyDown(kKeyBackspace) && !name.empty()) name.pop_back();
  if (keys.IsKeyDown(kKeyEnter)) {
    game.NewEntryRank = SortBestPlayers(game, machine);
    game.GameState = kStateBestPlayers;
    ShowBestPlayers(game, machine);
  }
  keys.ClearKeys();
}

}  // namespace kv
