#include "base/game_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr DataStamp kStamp{"Game.id", "Game data 3\n"};

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Every entry below `folder`, with its size, so that a test sees any write into it.
std::vector<std::string> Contents(const fs::path& folder) {
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    entries.push_back(entry.path().string() + " " +
                      (entry.is_regular_file() ? std::to_string(entry.file_size()) : "dir"));
  return entries;
}

TEST(GameFolders, TheWorkingFolderThenBesideTheProgramThenTheInstalledShare) {
  const struct {
    const char* program;
    const char* beside;
    const char* installed;
  } cases[] = {
      {"/opt/games/bin/korvane2", "/opt/games/bin", "/opt/games/share/korvane2"},
      // Debian's games live in /usr/games; their data in /usr/share all the same.
      {"/usr/games/korvane2", "/usr/games", "/usr/share/korvane2"},
  };
  for (const auto& c : cases) {
    const auto candidates = GameFolderCandidates(".", c.program);
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_EQ(candidates[0].folder, ".");
    EXPECT_EQ(candidates[0].kind, GameFolderKind::WorkingFolder);
    EXPECT_EQ(candidates[1].folder, c.beside);
    EXPECT_EQ(candidates[1].kind, GameFolderKind::BesideProgram);
    EXPECT_EQ(candidates[2].folder, c.installed);
    EXPECT_EQ(candidates[2].kind, GameFolderKind::Installed);
  }
  // The program's own path unknown: only the working folder.
  EXPECT_EQ(GameFolderCandidates(".", "").size(), 1u);
}

TEST(GameFolders, TheFirstFolderWhoseDataHoldsTheStampWins) {
  const struct {
    const char* stamped[2];  // DATA folders given the stamp, relative to the root
    const char* bare[3];     // DATA folders without it (a player's own "data")
    const char* found;       // nullptr: none
  } cases[] = {
      {{"work/DATA", "usr/share/korvane2/DATA"}, {}, "work"},
      {{"work/data", nullptr}, {}, "work"},
      {{"usr/bin/DATA", "usr/share/korvane2/DATA"}, {}, "usr/bin"},
      {{"usr/share/korvane2/Data", nullptr}, {}, "usr/share/korvane2"},
      // A folder named DATA in any case, but not the game's, is passed over.
      {{"usr/share/korvane2/DATA", nullptr}, {"work/data"}, "usr/share/korvane2"},
      {{"usr/share/korvane2/DATA", nullptr}, {"work/Data"}, "usr/share/korvane2"},
      {{"usr/share/korvane2/DATA", nullptr}, {"work/DATA", "usr/bin/DATA"}, "usr/share/korvane2"},
      {{"usr/bin/DATA", nullptr}, {"work/DATA"}, "usr/bin"},
      {{nullptr, nullptr}, {"work/DATA", "usr/bin/data", "usr/share/korvane2/DATA"}, nullptr},
      {{nullptr, nullptr}, {}, nullptr},
  };
  for (const auto& c : cases) {
    testing::TempFolder root;
    for (const char* data : c.stamped)
      if (data != nullptr)
        root.Write(std::string(data) + "/" + std::string(kStamp.file), Bytes(kStamp.text));
    for (const char* data : c.bare)
      if (data != nullptr) root.Write(std::string(data) + "/notes.txt", Bytes("mine\n"));
    fs::create_directories(root.Path() / "work");
    fs::create_directories(root.Path() / "usr/bin");
    const std::vector<std::string> before = Contents(root.Path());
    const auto found = FindGameFolder(
        GameFolderCandidates(root.Path() / "work", root.Path() / "usr/bin/korvane2"), kStamp);
    if (c.found == nullptr) {
      EXPECT_FALSE(found) << c.bare[0];
    } else {
      ASSERT_TRUE(found) << c.found;
      EXPECT_EQ(found->folder, root.Path() / c.found);
    }
    EXPECT_EQ(Contents(root.Path()), before) << "the search wrote into a folder";
  }
}

TEST(GameFolders, OnlyTheStampWordForWordMarksTheGamesData) {
  const struct {
    const char* name;  // the file's name inside DATA
    std::string text;
    bool game;
  } cases[] = {
      {"Game.id", std::string(kStamp.text), true},
      {"GAME.ID", std::string(kStamp.text), true},  // names are matched in any case
      {"Game.id", "Game data 2\n", false},          // another version of the data
      {"Game.id", "Other data 3\n", false},         // another game's
      {"Game.id", "Game data 3", false},            // cut short
      {"Game.id", std::string(kStamp.text) + "x", false},
      {"Game.id", std::string(kStamp.text) + std::string(1 << 20, 'x'), false},
      {"Game.id", "", false},
      {"Game.txt", std::string(kStamp.text), false},
  };
  for (const auto& c : cases) {
    testing::TempFolder root;
    root.Write(std::string("DATA/") + c.name, Bytes(c.text));
    EXPECT_EQ(HoldsGameData(root.Path(), kStamp), c.game) << c.name << " " << c.text.size();
  }
}

TEST(GameFolders, AStampThatIsNoFileIsRefusedWithoutWaiting) {
  testing::TempFolder root;
  fs::create_directories(root.Path() / "DATA");
  // A pipe nobody writes to: opening it must not wait for a writer.
  ASSERT_EQ(mkfifo((root.Path() / "DATA" / std::string(kStamp.file)).c_str(), 0600), 0);
  EXPECT_FALSE(HoldsGameData(root.Path(), kStamp));
  testing::TempFolder other;
  fs::create_directories(other.Path() / "DATA" / std::string(kStamp.file));  // a folder
  EXPECT_FALSE(HoldsGameData(other.Path(), kStamp));
}

}  // namespace
}  // namespace kv
