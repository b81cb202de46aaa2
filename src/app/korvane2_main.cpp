// The game: the SDL window around the one main window of the game.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/sdl/sdl_host.h"
#include "shell/kv_form.h"

namespace {

void PrintUsage() { std::fprintf(stderr, "usage: korvane2 [--scale N]\n"); }

// The game's files are found relative to the current folder, as the game always did; started
// from elsewhere, the folder of the program (where the build puts DATA) serves instead.
std::filesystem::path GameFolder() {
  std::error_code error;
  if (std::filesystem::is_directory("DATA", error) || std::filesystem::is_directory("data", error))
    return ".";
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && std::filesystem::is_directory(self.parent_path() / "DATA", error))
    return self.parent_path();
  return ".";
}

}  // namespace

int main(int argc, char** argv) {
  kv::SdlHostOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--scale" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      int scale = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), scale);
      if (error != std::errc() || end != value.data() + value.size() || scale < 1 || scale > 16) {
        std::fprintf(stderr, "korvane2: --scale takes a whole number from 1 to 16\n");
        return 2;
      }
      options.scale = scale;
    } else {
      PrintUsage();
      return 2;
    }
  }
  options.gameFolder = GameFolder();
  kv::SdlHost host;
  if (!host.Open("Korvane2", options)) {
    std::fprintf(stderr, "korvane2: cannot open the window: %s\n", host.Error().c_str());
    return 1;
  }
  auto form = std::make_unique<kv::TKVForm>(host, options.gameFolder);
  form->StartProgram();
  host.Run(*form);
  form->FormDestroy();
  return 0;
}
