#include "persist/save_place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/file_bytes.h"
#include "persist/best_players_file.h"
#include "persist/default_best_players.h"
#include "support/run_as_player.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

using testing::RunInChild;
using testing::TempFolder;

class SavePlaces : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(Game() / "DATA");
    std::filesystem::create_directory(Player());
    // The player the checks run as (not root) must reach the folders.
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms(0755));
    std::filesystem::permissions(Game(), std::filesystem::perms(0755));
  }
  std::filesystem::path Game() const { return folder_.Path() / "game"; }
  std::filesystem::path Player() const { return folder_.Path() / "player"; }

  TempFolder folder_;
};

TEST_F(SavePlaces, OnlyAWritablePortableCopyKeepsItsFileInData) {
  const struct {
    bool installed, writable, home;
    bool inPlayerFolder;
  } cases[] = {
      {false, true, true, false},  // a portable copy, as always
      {false, true, false, false},
      {false, false, true, true},  // a portable copy on a read-only medium
      {true, true, true, true},    // an installed copy, even one its owner could write
      {true, false, true, true},
      {true, false, false, false},  // no home folder: nowhere else to go
      {false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "installed " << c.installed << " writable " << c.writable
                                      << " home " << c.home);
    std::filesystem::permissions(
        Game() / "DATA", c.writable ? std::filesystem::perms(0777) : std::filesystem::perms(0555));
    const int status = RunInChild([&] {
      const SavePlace place =
          ChooseSavePlace(Game(), c.installed, c.home ? std::optional(Player()) : std::nullopt);
      const bool inPlayer = place.folder == Player() && place.name == "one.cfg" && place.makeFolder;
      const bool inGame = place.folder == Game() && place.File() == Game() / "DATA" / "one.cfg" &&
                          !place.makeFolder;
      return inPlayer == c.inPlayerFolder && inGame == !c.inPlayerFolder ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
  }
}

TEST_F(SavePlaces, ADataFolderOfAnotherSpellingHoldsTheFile) {
  std::filesystem::rename(Game() / "DATA", Game() / "data");
  EXPECT_EQ(SavePlace(Game()).File(), Game() / "data" / "one.cfg");
}

TEST_F(SavePlaces, MissingDataCannotBeWritten) {
  std::filesystem::remove(Game() / "DATA");
  EXPECT_FALSE(CanWriteGameData(Game()));
}

// The player's folder holds the same 720 bytes a portable copy writes for the same table, the
// same draws and the same facts: only the place differs.
TEST_F(SavePlaces, ThePlayersFileHasTheGameFoldersFormat) {
  SystemFacts facts;
  facts.CurrentDirectory = "/same/place";
  BestPlayers table = DefaultBestPlayers();
  table.Slot(1) = {"Quick Player", 123456, 9};
  Random portableDraws, playerDraws;
  SaveBestPlayers(table, 1, 7, Game(), portableDraws, facts);
  SaveBestPlayers(table, 1, 7, PlayerSavePlace(Player()), playerDraws, facts);
  const auto portable = ReadFileBytes(Game() / "DATA" / "one.cfg", kMaxBestPlayersFileBytes);
  const auto player = ReadFileBytes(Player() / "one.cfg", kMaxBestPlayersFileBytes);
  ASSERT_TRUE(portable && player);
  EXPECT_EQ(portable->size(), kBestPlayersFileSize);
  EXPECT_EQ(*portable, *player);
}

}  // namespace
}  // namespace kv
