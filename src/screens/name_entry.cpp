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

// What a gamepad (or the arrows) steps through to choose a character, in order.
constexpr std::string_view kChoosable = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ";

// The chosen character `step` places on; choosing starts at A.
int32_t StepLetter(int32_t letter, int step) {
  const size_t at = kChoosable.find(static_cast<char>(letter));
  if (letter == 0 || at == std::string_view::npos) return 'A';
  const size_t count = kChoosable.size();
  return kChoosable[(at + count + static_cast<size_t>(count + step)) % count];
}

// The character being chosen stands after the name, faint until it is accepted.
void DrawChosenLetter(PlayState& game, Machinery& machine, Bitmap& page) {
  BitmapFont& font = machine.assets.fnt6MWB;
  if (game.NameLetter == 0) return;
  const char letter[2] = {static_cast<char>(game.NameLetter), 0};
  ScopedDrawMode faint(font.Glyphs, kDrawDithered);
  DrawText(font, font.LastX + font.LastWidth, 210, letter, page);
}

// One press on the name entry; true when it was Enter, which files the name and leaves.
bool TypeKey(PlayState& game, Machinery& machine, int key) {
  std::string& name = game.bestPlayers.Slot(kBestPlayerSlots).Name;
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    Append(name, static_cast<char>(key));
  } else if (key == kKeySpace) {
    Append(name, ' ');
  } else if (key == kKeyUp || key == kKeyDown) {
    game.NameLetter = StepLetter(game.NameLetter, key == kKeyUp ? 1 : -1);
  } else if (key == kKeyRight || key == kKeyPadA) {
    if (game.NameLetter != 0) Append(name, static_cast<char>(game.NameLetter));
    game.NameLetter = StepLetter(game.NameLetter, 0);
  } else if (key == kKeyBackspace || key == kKeyLeft || key == kKeyPadB) {
    if (!name.empty()) name.pop_back();
  } else if (key == kKeyEnter || key == kKeyPadStart) {
    game.NewEntryRank = SortBestPlayers(game, machine);
    game.GameState = kStateBestPlayers;
    ShowBestPlayers(game, machine);
    return true;
  }
  return false;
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
  game.NameLetter = 0;
  ComposeNameEntry(game, machine, machine.screen.EffectBuffer);
  DrawInputBox(machine.screen.EffectBuffer);
  DissolveToScreen(machine.screen);
  ForgetKeys(game);
}

void NameEntryFrame(PlayState& game, Machinery& machine) {
  Bitmap& page = *machine.screen.DrawTarget;
  ComposeNameEntry(game, machine, page);
  DrawChosenLetter(game, machine, page);
  if (game.LevelTicks % 2 == 0) {
    const BitmapFont& font = machine.assets.fnt6MWB;
    FrameBox(page, font.LastX + font.LastWidth, 205, 3, 30, kBoxColour);
  }
  DrawInputBox(page);
  KeyTable& keys = game.keys;
  if (!keys.AnyKeyDown()) return;
  // A frame takes one press (the others wait in the order typed), so one key is down.
  for (int key = 1; key <= 255; ++key)
    if (keys.IsKeyDown(key) && TypeKey(game, machine, key)) break;
  keys.ClearKeys();
}

}  // namespace kv
