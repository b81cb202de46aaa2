/*
 * Turns the window settings into key=value text and back, and moves that text to and from a file.
 * Parsing is all or nothing: it returns a full set, with defaults for absent keys, or no value at
 * all. Loading turns that missing value into defaults, so its callers have no error to handle,
 * while saving reports failure.
 */
#include "platform/sdl/window_settings.h"

#include <charconv>
#include <cstdint>
#include <vector>

#include "base/file_bytes.h"
#include "base/replace_file.h"
#include "base/user_folders.h"

namespace kv {

namespace {

// A settings file is a few short lines; anything larger is not ours.
constexpr size_t kMaxSettingsBytes = size_t{64} * 1024;

// Dropping '\r' lets files with Windows line ends parse; text of blanks alone gives an empty view.
std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The number must fill the text: "12" gives 12, while "12x", "+1", an empty text or a value too
// large for int gives nothing.
std::optional<int> WholeNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<WindowSettings> ParseWindowSettings(std::string_view text) {
  WindowSettings settings;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    // A last line without a newline leaves text empty, which ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view word = Trim(line.substr(equals + 1));
    // Tried for every key, but a failure counts only for the numeric ones, so "fill" does no harm
    // here. When a key is repeated, its last value stands.
    const std::optional<int> value = WholeNumber(word);
    if (key == "fullscreen") {
      if (!value || (*value != 0 && *value != 1)) return std::nullopt;
      settings.fullscreen = *value == 1;
    } else if (key == "zoom") {
      if (!value || *value < 0 || *value > kMaxZoom) return std::nullopt;
      settings.zoom = *value;
    } else if (key == "scaling") {
      if (word != "fill" && word != "whole") return std::nullopt;
      settings.scaling = word == "fill" ? Scaling::Fill : Scaling::Whole;
    }
  }
  return settings;
}

std::string FormatWindowSettings(const WindowSettings& settings) {
  return "# Korvane2's window as the player left it (zoom 0: the largest that fits; scaling\n"
         "# fill: the picture fills the screen, sharp; whole: whole zooms only, wider bars)\n"
         "fullscreen=" +
         std::to_string(settings.fullscreen ? 1 : 0) + "\nzoom=" + std::to_string(settings.zoom) +
         "\nscaling=" + (settings.scaling == Scaling::Fill ? "fill" : "whole") + "\n";
}

WindowSettings LoadWindowSettings(const std::filesystem::path& file) {
  const auto bytes = ReadFileBytes(file, kMaxSettingsBytes);
  if (!bytes) return {};
  const std::string text(bytes->begin(), bytes->end());
  // A damaged file gives up its good lines too: "fullscreen=1" followed by "zoom=99" loads as
  // windowed with zoom 0.
  return ParseWindowSettings(text).value_or(WindowSettings{});
}

bool SaveWindowSettings(const std::filesystem::path& file, const WindowSettings& settings) {
  // The folder comes first, because the file can't be written into one that doesn't exist.
  if (!MakePrivateFolder(file.parent_path())) return false;
  const std::string text = FormatWindowSettings(settings);
  return ReplaceFileBytes(file, std::vector<uint8_t>(text.begin(), text.end())).Written();
}

}  // namespace kv
