#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/file_bytes.h"
#include "game/machinery.h"
#include "game/play_state.h"
#include "graphics/dissolve.h"
#include "persist/best_players_file.h"
#include "platform/headless_host.h"
#include "screens/best_players_store.h"
#include "support/temp_folder.h"
#include "support/test_pictures.h"

namespace kv {

using testing::TempFolder;

// A game in a folder of its own with readable test fonts and plain backdrops, its table loaded
// (the defaults) and every play request recorded.
class FrontEnd : public ::testing::Test {
 protected:
  static constexpr uint8_t kMenuColour = 200;
  static constexpr uint8_t kPageColour = 201;
  static constexpr uint8_t kFieldColour = 202;

  FrontEnd() {
    std::filesystem::create_directory(folder_.Path() / "DATA");
    machine_.GameFolder = folder_.Path();
    machine_.Saves = folder_.Path();
    AttachHost(machine_, &host_);
    machine_.sound.log = &soundLog_;
    AssetCatalogue& assets = machine_.assets;
    for (BitmapFont* font : {&assets.fnt6MWB, &assets.fnt6SWBB, &assets.fnt6SWB, &assets.fnt6SGB,
                             &assets.fnt6SRB, &assets.fnt6SYB, &assets.fnt6SCB})
      MakeTestFont(*font);
    MakeTestBackdrop(assets.menuBG7, kMenuColour);
    MakeTestBackdrop(assets.menuBA7, kPageColour);
    MakeTestBackdrop(assets.field9, kFieldColour);
    InitDissolveOrder(machine_.screen, game_.random);
    LoadBestPlayers(game_, machine_);
  }

  std::filesystem::path File() const { return folder_.Path() / "DATA" / "one.cfg"; }
  std::vector<uint8_t> FileBytes() const {
    return ReadFileBytes(File(), kMaxBestPlayersFileBytes).value_or(std::vector<uint8_t>{});
  }
  const Bitmap& Visible() const { return machine_.screen.ScreenBuffer; }
  const Bitmap& OffScreen() const { return machine_.screen.EffectBuffer; }

  // Gives every glyph of a font one colour, to tell fonts apart on the picture.
  static void RecolourFont(BitmapFont& font, uint8_t colour) {
    Bitmap& glyphs = font.Glyphs.Picture;
    std::fill(glyphs.Pixels(), glyphs.Pixels() + glyphs.Width() * glyphs.Height(), colour);
  }

  // Texts read back from the test fonts come in lower case.
  static std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }

  // The play requests for the sound made since the last look.
  std::vector<SoundRequest> TakeSoundRequests() {
    std::vector<SoundRequest> requests;
    requests.swap(soundLog_.requests);
    return requests;
  }
  bool Requested(const std::vector<SoundRequest>& requests, std::string_view op, int id) const {
    for (const SoundRequest& request : requests)
      if (request.op == op && request.id == id) return true;
    return false;
  }

  TempFolder folder_;
  HeadlessHost host_;
  SoundLog soundLog_;
  PlayState game_;
  Machinery machine_;
};

}  // namespace kv
