// The game: the SDL window around the one main window of the game.
#include <SDL2/SDL_messagebox.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "base/data_path.h"
#include "platform/sdl/sdl_host.h"
#include "shell/kv_form.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: korvane2 [--scale N] [--help] [--version]\n";

// The two places the game looks for its DATA folder, in order: the current folder, as the game
// always did, and, started from elsewhere, the folder of the program (where the build puts it).
struct Places {
  fs::path current;
  std::optional<fs::path> program;
};

Places PlacesToLook() {
  std::error_code error;
  Places places{fs::current_path(error), std::nullopt};
  if (error) places.current = ".";
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error) places.program = self.parent_path();
  return places;
}

bool HasDataFolder(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(kv::ResolveGamePath(folder, "DATA"), error);
}

std::optional<fs::path> GameFolder(const Places& places) {
  if (HasDataFolder(places.current)) return places.current;
  if (places.program && HasDataFolder(*places.program)) return places.program;
  return std::nullopt;
}

std::string WhereItLooks(const Places& places) {
  std::string text = (places.current / "DATA").string();
  if (places.program && *places.program != places.current)
    text += ", then " + (*places.program / "DATA").string();
  return text;
}

void PrintHelp(const Places& places) {
  std::printf(
      "Korvane2 %s: an isometric maze game. Guide the figure across eleven levels of holes,\n"
      "jump pads, rafts, rotators and teleporters, collecting hearts, keys, clocks, treasure\n"
      "and the lost bubbles against the clock.\n\n"
      "%s\n"
      "options:\n"
      "  --scale N    show the 640 x 400 picture zoomed N times (1 to 16; at most what fits\n"
      "               the screen; without it, the largest zoom that fits comfortably)\n"
      "  --help       show this text\n"
      "  --version    show the version\n\n"
      "keys:\n"
      "  arrows, or X Z C D   move left, up, down, right\n"
      "  P                    pause (any other key goes on)\n"
      "  E                    end the game\n"
      "  Space or Enter       choose in the menu\n"
      "  letters and digits   your name, when a result earns a place among the best players\n"
      "  Alt+Enter            fullscreen on or off\n"
      "  the mouse            point and click in the menu; the name plate at the top right\n"
      "                       drags the window, the round buttons beside it minimise and close\n\n"
      "files:\n"
      "  the game's pictures and sounds: the DATA folder, looked for in %s\n"
      "  the best players, the sound switch and the chosen level: one.cfg in that DATA folder\n",
      KV_VERSION, kUsage, WhereItLooks(places).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const Places places = PlacesToLook();
  kv::SdlHostOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintHelp(places);
      return 0;
    }
    if (arg == "--version") {
      std::printf("korvane2 %s\n", KV_VERSION);
      return 0;
    }
    if (arg == "--scale" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      int scale = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
      if (error != std::errc() || end != value.data() + value.size() || scale < 1 || scale > 16) {
        std::fprintf(stderr, "korvane2: --scale takes a whole number from 1 to 16\n%s", kUsage);
        return 2;
      }
      options.scale = scale;
    } else {
      std::fprintf(stderr, "korvane2: unknown argument '%s'\n%s", argv[i], kUsage);
      return 2;
    }
  }
  const std::optional<fs::path> folder = GameFolder(places);
  if (!folder) {
    const std::string message = "The game's DATA folder is missing: looked for " +
                                WhereItLooks(places) + ". Reinstall or rebuild the game.";
    std::fprintf(stderr, "korvane2: %s\n", message.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Korvane2", message.c_str(), nullptr);
    return 1;
  }
  options.gameFolder = *folder;
  kv::SdlHost host;
  if (!host.Open("Korvane2", options)) {
    std::fprintf(stderr, "korvane2: cannot open a window: %s\n", host.Error().c_str());
    return 1;
  }
  if (!host.Notice().empty()) std::fprintf(stderr, "korvane2: %s\n", host.Notice().c_str());
  auto form = std::make_unique<kv::TKVForm>(host, options.gameFolder);
  form->StartProgram();
  // A damaged or missing picture is only absent from the screen; the player hears why.
  for (const std::string& skipped : form->SkippedFiles())
    std::fprintf(stderr, "korvane2: skipped %s\n", skipped.c_str());
  host.Run(*form);
  form->FormDestroy();
  return 0;
}
