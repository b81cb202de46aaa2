// The game in a web page: the page's host around the one main window of the game. Closing the
// game (the close zone or Exit) leaves the page waiting for a key that starts it again.
#include <cstdio>
#include <memory>
#include <string>

#include "app/page_editor.h"
#include "game/machinery.h"
#include "persist/save_place.h"
#include "platform/web/web_host.h"
#include "shell/kv_form.h"
#include "sound/sound_bank.h"

namespace {

// Where the page unpacks DATA (the build's --preload-file) and the folder kept in IndexedDB.
constexpr const char* kGameFolder = "/game";
constexpr const char* kSavedFile = "/saved/one.cfg";

// A name as the page's tests read it: what typing can put there, and '?' for anything else a
// stored name may hold. Level names hold only letters, digits, spaces and . , @ _ *: nothing to
// escape.
std::string StatusName(const std::string& stored) {
  std::string name;
  for (char c : stored)
    name += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' '
                ? c
                : '?';
  return name;
}

// What the page's tests and its status line read: the state of the game after each event, with
// the name being entered and the one the last name entry filed in the table.
void PublishStatus(kv::TKVForm& form, kv::WebHost& host, int run) {
  const kv::PlayState& game = form.Game();
  const std::string name = StatusName(game.bestPlayers.Slot(kv::kBestPlayerSlots).Name);
  const int rank = game.NewEntryRank;
  const std::string filed =
      rank >= 1 && rank < kv::kBestPlayerSlots ? StatusName(game.bestPlayers.Slot(rank).Name) : "";
  char json[512];
  std::snprintf(json, sizeof json,
                "{\"run\":%d,\"running\":%s,\"gameState\":%d,\"paused\":%s,\"menuSelection\":%d,"
                "\"chosenLevel\":%d,\"level\":%d,\"levelCount\":%d,\"levelName\":\"%s\","
                "\"soundEnabled\":%s,\"frameTicks\":%d,\"repaints\":%d,\"name\":\"%s\","
                "\"filed\":\"%s\"}",
                run, form.Running ? "true" : "false", game.GameState,
                game.Paused ? "true" : "false", game.MenuSelection, game.ChosenLevel,
                game.progress.Level, game.grid.LevelCount, game.grid.LevelName.c_str(),
                game.SoundEnabled ? "true" : "false", game.FrameTicks, host.RepaintCount(),
                name.c_str(), filed.c_str());
  host.PublishStatus(json);
}

}  // namespace

int main() {
  kv::WebHost host(kv::SavePlace(kGameFolder).File(), kSavedFile);
  host.RestoreSavedFile();
  kv::PageEditor::Listen(&host);
  for (int run = 1;; ++run) {
    // The page's "Edit levels": the editor takes the canvas; leaving it starts the game again.
    if (kv::PageEditor::TakeRequest()) {
      kv::PageEditor::Run(host, run);
      continue;
    }
    auto form = std::make_unique<kv::TKVForm>(host, kGameFolder);
    host.SetStatusReporter([&form, &host, run] { PublishStatus(*form, host, run); });
    // The sound bank comes after the title; until then every sound is a silent slot. A game
    // started again after it came finds it in DATA at its start.
    host.SetSoundBankArrival([&form] { LoadSoundBank(form->Machine().sound, kGameFolder); });
    form->StartProgram();
    PublishStatus(*form, host, run);
    host.Run(*form);
    form->FormDestroy();
    host.SetStatusReporter(nullptr);
    host.SetSoundBankArrival(nullptr);
    // Asked for the editor: no wait for a key.
    if (!kv::PageEditor::TakeRequest()) {
      host.WaitForRestart();
      if (!kv::PageEditor::TakeRequest()) continue;
    }
    kv::PageEditor::Run(host, ++run);
  }
}
