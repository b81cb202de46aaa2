/*
 * Takes window settings from text to a WindowSettings and back, in memory through
 * ParseWindowSettings and FormatWindowSettings, then on disk through SaveWindowSettings and
 * LoadWindowSettings. The two levels answer damage differently: the parser gives nullopt, which
 * keeps bad text apart from empty text, while the loader gives the defaults for a missing, damaged
 * or oversized file.
 */
#include "platform/sdl/window_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace kv {
namespace {

// One bad line refuses the whole text, even after a good fullscreen=1. Zoom runs from 0 to 16, and
// an unknown key may have an empty value where scaling may not.
TEST(WindowSettings, TheTextGivesTheSettingsOrNothingWhenDamaged) {
  const WindowSettings defaults;
  const struct {
    const char* text;
    std::optional<WindowSettings> expected;
  } cases[] = {
      {"", defaults},
      {"fullscreen=1\nzoom=3\n", WindowSettings{true, 3}},
      {"zoom=2", WindowSettings{false, 2}},
      {"  fullscreen = 1 \r\n# a comment\n\nzoom= 0\n", WindowSettings{true, 0}},
      {"colour=blue\nfullscreen=1\nvolume=\n", WindowSettings{true, 0}},  // unknown keys
      {"zoom=16", WindowSettings{false, 16}},
      {"fullscreen=2", std::nullopt},
      {"fullscreen=yes", std::nullopt},
      {"zoom=17", std::nullopt},
      {"zoom=-1", std::nullopt},
      {"zoom=2x", std::nullopt},
      {"zoom=99999999999999999999", std::nullopt},
      {"zoom", std::nullopt},  // a line without '='
      {"fullscreen=1\n\x01\x02garbage", std::nullopt},
      {"scaling=whole\nfullscreen=1", WindowSettings{true, 0, Scaling::Whole}},
      {"scaling = fill \r\nzoom=2", WindowSettings{false, 2, Scaling::Fill}},
      {"scaling=Whole", std::nullopt},
      {"scaling=2", std::nullopt},
      {"scaling=", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseWindowSettings(c.text), c.expected) << c.text;
}

TEST(WindowSettings, WhatIsSavedComesBack) {
  for (const WindowSettings settings :
       {WindowSettings{}, WindowSettings{true, 0}, WindowSettings{false, 5},
        WindowSettings{true, 3, Scaling::Whole}})
    EXPECT_EQ(ParseWindowSettings(FormatWindowSettings(settings)), settings);
}

TEST(WindowSettings, TheFileIsMadeInAPrivateFolderAndReadBack) {
  testing::TempFolder home;
  const auto file = home.Path() / "config" / "korvane2" / "settings.ini";
  EXPECT_EQ(LoadWindowSettings(file), WindowSettings{});  // no file yet
  ASSERT_TRUE(SaveWindowSettings(file, {true, 2}));
  EXPECT_EQ(LoadWindowSettings(file), (WindowSettings{true, 2}));
  // The mask drops the file type bits, leaving the permissions; only the innermost folder is
  // looked at.
  struct stat info {};
  ASSERT_EQ(stat(file.parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(WindowSettings, ADamagedOrHugeFileGivesTheDefaults) {
  testing::TempFolder home;
  const auto damaged = home.Write("damaged.ini", {'z', 'o', 'o', 'm', '=', '9', '9'});
  EXPECT_EQ(LoadWindowSettings(damaged), WindowSettings{});
  // Blank lines and zoom=3 are both valid text, so only the size, 102407 bytes, can bring the
  // defaults here; a parsed file would give zoom 3.
  std::vector<uint8_t> huge(100 * 1024, '\n');
  const std::string zoom = "zoom=3\n";
  huge.insert(huge.begin(), zoom.begin(), zoom.end());
  EXPECT_EQ(LoadWindowSettings(home.Write("huge.ini", huge)), WindowSettings{});
}

}  // namespace
}  // namespace kv
