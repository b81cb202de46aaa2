#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace kv::testing {

// A copy of the built game folder inside `work`: each game starts from the same best-players
// file, which a game rewrites as it ends. The build tree is $KV_BUILD_DIR (ctest sets it).
inline std::filesystem::path CopyOfBuiltGame(const TempFolder& work, const std::string& name) {
  const char* build = std::getenv("KV_BUILD_DIR");
  const std::filesystem::path data =
      std::filesystem::path(build != nullptr ? build : "build") / "game" / "DATA";
  const std::filesystem::path folder = work.Path() / name;
  std::filesystem::create_directories(folder);
  std::filesystem::copy(data, folder / "DATA", std::filesystem::copy_options::recursive);
  EXPECT_TRUE(std::filesystem::exists(folder / "DATA" / "Field9.bg"))
      << "no built DATA under " << data;
  return folder;
}

}  // namespace kv::testing
