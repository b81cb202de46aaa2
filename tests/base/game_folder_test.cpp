#include "base/game_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace kv {
namespace {

TEST(GameFolders, TheWorkingFolderThenBesideTheProgramThenTheInstalledShare) {
  const auto candidates = GameFolderCandidates(".", "/opt/games/bin/korvane2");
  ASSERT_EQ(candidates.size(), 3u);
  EXPECT_EQ(candidates[0].folder, ".");
  EXPECT_EQ(candidates[0].kind, GameFolderKind::WorkingFolder);
  EXPECT_EQ(candidates[1].folder, "/opt/games/bin");
  EXPECT_EQ(candidates[1].kind, GameFolderKind::BesideProgram);
  EXPECT_EQ(candidates[2].folder, "/opt/games/share/korvane2");
  EXPECT_EQ(candidates[2].kind, GameFolderKind::Installed);
  // The program's own path unknown: only the working folder.
  EXPECT_EQ(GameFolderCandidates(".", "").size(), 1u);
}

TEST(GameFolders, TheFirstFolderHoldingDataWins) {
  const struct {
    const char* dataIn[3];  // folders given a DATA folder, relative to the root
    const char* found;      // nullptr: none
  } cases[] = {
      {{"work/DATA", "usr/bin/DATA", "usr/share/korvane2/DATA"}, "work"},
      {{"work/data", nullptr, nullptr}, "work"},
      {{"usr/bin/DATA", "usr/share/korvane2/DATA", nullptr}, "usr/bin"},
      {{"usr/share/korvane2/DATA", nullptr, nullptr}, "usr/share/korvane2"},
      {{"usr/share/korvane2/Data", nullptr, nullptr}, "usr/share/korvane2"},
      {{"work/DATA.txt", nullptr, nullptr}, nullptr},  // a file, not a folder
      {{nullptr, nullptr, nullptr}, nullptr},
  };
  for (const auto& c : cases) {
    testing::TempFolder root;
    for (const char* data : c.dataIn) {
      if (data == nullptr) continue;
      if (std::string_view(data).ends_with(".txt"))
        root.Write(data, {'x'});
      else
        std::filesystem::create_directories(root.Path() / data);
    }
    std::filesystem::create_directories(root.Path() / "work");
    std::filesystem::create_directories(root.Path() / "usr/bin");
    const auto found = FindGameFolder(
        GameFolderCandidates(root.Path() / "work", root.Path() / "usr/bin/korvane2"));
    if (c.found == nullptr) {
      EXPECT_FALSE(found) << c.dataIn[0];
    } else {
      ASSERT_TRUE(found) << c.found;
      EXPECT_EQ(found->folder, root.Path() / c.found);
    }
  }
}

}  // namespace
}  // namespace kv
