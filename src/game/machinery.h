#pragma once
#include <filesystem>

#include "game/screen_notice.h"
#include "graphics/asset_catalogue.h"
#include "graphics/screen.h"
#include "persist/save_place.h"
#include "platform/system_facts.h"
#include "sound/sound_bank.h"

namespace kv {

class Host;

// What the rules draw on and play through, owned by the window beside the play: the screen's
// buffers, the loaded pictures and fonts, the sound bank, and where the best players are saved.
struct Machinery {
  Machinery() = default;
  Machinery(const Machinery&) = delete;
  Machinery& operator=(const Machinery&) = delete;

  std::filesystem::path GameFolder = ".";   // holds DATA/
  SavePlace Saves = SavePlace(GameFolder);  // where the best-players file is kept
  // The facts of the machine and of the save folder that bind the file to them, gathered by the
  // window from its host when it is given the save place.
  SystemFacts SaveFacts;
  // A line over the picture for a few seconds (a save that failed).
  ScreenNotice notice;
  Host* host = nullptr;
  Screen screen;
  AssetCatalogue assets;
  SoundBank sound;
};

// Attaches the host to every part that talks to it.
inline void AttachHost(Machinery& machine, Host* host) {
  machine.host = host;
  machine.screen.host = host;
  machine.sound.host = host;
}

}  // namespace kv
