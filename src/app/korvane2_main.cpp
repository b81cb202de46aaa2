// The game: the SDL window around the one main window of the game.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>

#include "app/window_icon.h"
#include "base/game_folder.h"
#include "base/user_folders.h"
#include "persist/save_place.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/window_settings.h"
#include "shell/kv_form.h"

namespace {

void PrintUsage() { std::fprintf(stderr, "usage: korvane2 [--scale N]\n"); }

// The game's files are found relative to the current folder, as the game always did; started
// from elsewhere, the folder of the program (where the build puts DATA) serves instead, and an
// installed program finds them in ../share/korvane2.
kv::GameFolder FindOwnGameFolder() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self.clear();
  return kv::FindGameFolder(kv::GameFolderCandidates(".", self))
      .value_or(kv::GameFolder{".", kv::GameFolderKind::WorkingFolder});
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<int> scaleArgument;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--scale" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      int scale = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
      if (error != std::errc() || end != value.data() + value.size() || scale < 1 ||
          scale > kv::kMaxZoom) {
        std::fprintf(stderr, "korvane2: --scale takes a whole number from 1 to 16\n");
        return 2;
      }
      scaleArgument = scale;
    } else {
      PrintUsage();
      return 2;
    }
  }
  const kv::GameFolder game = FindOwnGameFolder();
  const std::optional<std::filesystem::path> configFolder = kv::PlayerConfigFolder();
  const std::optional<std::filesystem::path> settingsFile =
      configFolder ? std::optional(*configFolder / "settings.ini") : std::nullopt;
  const kv::WindowSettings remembered =
      settingsFile ? kv::LoadWindowSettings(*settingsFile) : kv::WindowSettings{};

  kv::SdlHostOptions options;
  options.scale = scaleArgument.value_or(remembered.zoom);
  options.fullscreen = remembered.fullscreen;
  kv::SdlHost host;
  if (!host.Open("Korvane2", options)) {
    std::fprintf(stderr, "korvane2: cannot open the window: %s\n", host.Error().c_str());
    return 1;
  }
  kv::SetWindowIcon(host, game.folder);
  const kv::SavePlace saves = kv::ChooseSavePlace(
      game.folder, game.kind == kv::GameFolderKind::Installed, kv::PlayerDataFolder());
  auto form = std::make_unique<kv::TKVForm>(host, game.folder, saves);
  form->StartProgram();
  host.Run(*form);
  form->FormDestroy();

  // A zoom given for one run is not remembered; one the player chose in the window is.
  kv::WindowSettings left = remembered;
  left.fullscreen = host.Fullscreen();
  if (host.ZoomChanged()) left.zoom = host.Zoom();
  if (settingsFile && left != remembered) kv::SaveWindowSettings(*settingsFile, left);
  return 0;
}
