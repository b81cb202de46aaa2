// An installed game keeps its best players in the player's own folder, bound to that folder,
// and never writes into the shared game folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "base/file_bytes.h"
#include "persist/best_players_file.h"
#include "persist/fingerprint.h"
#include "persist/save_place.h"
#include "platform/headless_host.h"
#include "shell/kv_form.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

class PlayerSaves : public ::testing::Test {
 protected:
  PlayerSaves() { std::filesystem::create_directories(Game() / "DATA"); }

  std::filesystem::path Game() const { return root_.Path() / "usr/share/korvane2"; }
  // A home without even .local: a first start on a fresh account.
  std::filesystem::path Player() const { return root_.Path() / "home/.local/share/korvane2"; }

  // One run of the game: start, the change the test makes, then the close zone.
  void Run(const std::function<void(PlayState&)>& play = nullptr) {
    HeadlessHost host;
    TKVForm form(host, Game(), PlayerSavePlace(Player()));
    form.StartProgram();
    if (play) play(form.Game());
    form.CloseRequested();
  }

  testing::TempFolder root_;
};

TEST_F(PlayerSaves, TheFirstStartMakesThePrivateFolderAndTheFileInIt) {
  std::filesystem::create_directories(root_.Path() / "home");
  Run();
  const auto bytes = ReadFileBytes(Player() / "one.cfg", kMaxBestPlayersFileBytes);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), kBestPlayersFileSize);
  for (const auto& made :
       {root_.Path() / "home/.local", root_.Path() / "home/.local/share", Player()}) {
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  EXPECT_TRUE(std::filesystem::is_empty(Game() / "DATA"));
  // Bound to the player's folder: its path stands where a portable copy's game folder stands.
  const std::string stored(bytes->begin() + 466, bytes->begin() + 466 + (*bytes)[465]);
  EXPECT_EQ(stored, BuildFingerprint(ReadLinuxSystemFacts(Player())));
  EXPECT_NE(stored, BuildFingerprint(ReadLinuxSystemFacts(Game())));
}

TEST_F(PlayerSaves, WhatOneRunSavesTheNextBringsBack) {
  Run([](PlayState& game) {
    game.ChosenLevel = 6;
    game.SoundEnabled = 1;
  });
  Run([](PlayState& game) {
    EXPECT_EQ(game.ChosenLevel, 6);
    EXPECT_EQ(game.SoundEnabled, 1);
  });
}

TEST_F(PlayerSaves, AFileCopiedFromAnotherFolderGivesTheDefaults) {
  Run([](PlayState& game) { game.ChosenLevel = 6; });
  const std::filesystem::path other = root_.Path() / "other/.local/share/korvane2";
  std::filesystem::create_directories(other);
  std::filesystem::copy_file(Player() / "one.cfg", other / "one.cfg");
  HeadlessHost host;
  TKVForm form(host, Game(), PlayerSavePlace(other));
  form.StartProgram();
  EXPECT_EQ(form.Game().ChosenLevel, 1);
}

}  // namespace
}  // namespace kv
