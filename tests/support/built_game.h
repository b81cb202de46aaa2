#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace kv::testing {

// The build tree: $KV_BUILD_DIR, which ctest sets for every test; build/ when a test program is
// started by hand from the source folder.
inline std::filesystem::path BuildTree() {
  const char* build = std::getenv("KV_BUILD_DIR");
  return build != nullptr ? build : "build";
}

// The game folder the asset builder made. Tests read it and never play in it: a run writes its
// best-players file into the folder it plays in. A test plays in CopyOfBuiltGame.
inline std::filesystem::path BuiltGameFolder() { return BuildTree() / "game"; }

// A copy of the built game folder's DATA inside `work`, without a best-players file: each game
// starts from the default table.
inline std::filesystem::path CopyOfBuiltGame(const TempFolder& work, const std::string& name) {
  const std::filesystem::path data = BuiltGameFolder() / "DATA";
  const std::filesystem::path folder = work.Path() / name;
  std::filesystem::create_directories(folder / "DATA");
  // The build's own best-players file is bound to the build's folder: a copy would only be
  // moved aside as another folder's, so the copy starts without one.
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(data))
    if (entry.path().filename().string().rfind("one.cfg", 0) != 0)
      std::filesystem::copy(entry.path(), folder / "DATA" / entry.path().filename(),
                            std::filesystem::copy_options::recursive);
  EXPECT_TRUE(std::filesystem::exists(folder / "DATA" / "Field9.bg"))
      << "no built DATA under " << data;
  return folder;
}

}  // namespace kv::testing
