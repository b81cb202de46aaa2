#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/picture_layout.h"

namespace kv {

// How the player left the window: fullscreen or not, the zoom of the 640 x 400 picture (0: the
// largest that fits comfortably), and how the picture fills a screen larger than a whole zoom of
// it (fullscreen): scaling=fill or scaling=whole. Kept in the player's settings.ini as key=value
// lines.
struct WindowSettings {
  bool fullscreen = false;
  int zoom = 0;
  Scaling scaling = Scaling::Fill;

  bool operator==(const WindowSettings&) const = default;
};

inline constexpr int kMaxZoom = 16;

// The settings a file's text holds. Blank lines, '#' comments and unknown keys are passed over
// (a newer game may add keys); a line without '=' or a known key with a value out of range
// makes the whole file count as damaged: nothing.
std::optional<WindowSettings> ParseWindowSettings(std::string_view text);
std::string FormatWindowSettings(const WindowSettings& settings);

// The settings in the file; the defaults when it is missing, unreadable, damaged or too large.
WindowSettings LoadWindowSettings(const std::filesystem::path& file);
// Replaces the file whole (its folder made private when missing); false when it cannot.
bool SaveWindowSettings(const std::filesystem::path& file, const WindowSettings& settings);

}  // namespace kv
