#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace kv::testing {

// A copy of the built game folder's DATA inside `work`, without a best-players file: each game
// starts from the default table. The build tree is $KV_BUILD_DIR (ctest sets it).
inline std::filesystem::path CopyOfBuiltGame(const TempFolder& work, const std::string& name) {
  const char* build = std::getenv("KV_BUILD_DIR");
  const std::filesystem::path data =
      std::filesystem::path(build != nullptr ? build : "build") / "game" / "DATA";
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
