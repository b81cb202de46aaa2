/*
 * Checks how the folder for a user's data is chosen and then made on disk. UserFolder takes its
 * inputs as plain strings, so the table leaves the process environment alone. MakePrivateFolder
 * works on real directories under a TempFolder, whose modes are read back with stat.
 */
#include "base/user_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace kv {
namespace {

TEST(UserFolders, TheVariableWinsWhenAbsoluteOtherwiseTheHomeDefault) {
  const struct {
    const char* variable;
    const char* home;
    // nullopt where neither string is an absolute path: "home/alice" is refused just as
    // "relative/data" is.
    std::optional<std::filesystem::path> expected;
  } cases[] = {
      {"/data/alice", "/home/alice", "/data/alice/korvane2"},
      {nullptr, "/home/alice", "/home/alice/.local/share/korvane2"},
      {"", "/home/alice", "/home/alice/.local/share/korvane2"},
      {"relative/data", "/home/alice", "/home/alice/.local/share/korvane2"},
      {nullptr, nullptr, std::nullopt},
      {nullptr, "", std::nullopt},
      {nullptr, "home/alice", std::nullopt},
      {"/data/alice", nullptr, "/data/alice/korvane2"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UserFolder(c.variable, c.home, ".local/share"), c.expected)
        << (c.variable ? c.variable : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(UserFolders, MissingFoldersAreMadePrivateAndExistingOnesLeftAlone) {
  testing::TempFolder home;
  // Unlike the 0700 of new folders, so a call that also reset the existing parent would show in
  // the last stat.
  std::filesystem::permissions(home.Path(), std::filesystem::perms(0751));
  const std::filesystem::path game = home.Path() / ".local" / "share" / "korvane2";
  ASSERT_TRUE(MakePrivateFolder(game));
  for (const auto& made : {home.Path() / ".local", home.Path() / ".local/share", game}) {
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
  struct stat info {};
  ASSERT_EQ(stat(home.Path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0751u);
  EXPECT_TRUE(MakePrivateFolder(game));  // already there
}

TEST(UserFolders, AFileInTheWayIsNoFolder) {
  testing::TempFolder home;
  // A regular file takes the name of the first folder needed, so nothing can be made below it.
  home.Write(".local", {'x'});
  EXPECT_FALSE(MakePrivateFolder(home.Path() / ".local" / "share" / "korvane2"));
}

}  // namespace
}  // namespace kv
