#include "base/user_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace kv {

namespace {

constexpr const char* kGameFolderName = "korvane2";

}  // namespace

std::optional<std::filesystem::path> UserFolder(const char* variableValue, const char* home,
                                                const char* defaultUnderHome) {
  // Relative values are to be ignored: they would depend on where the game was started.
  if (variableValue != nullptr && variableValue[0] == '/')
    return std::filesystem::path(variableValue) / kGameFolderName;
  if (home != nullptr && home[0] == '/')
    return std::filesystem::path(home) / defaultUnderHome / kGameFolderName;
  return std::nullopt;
}

std::optional<std::filesystem::path> PlayerDataFolder() {
  return UserFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), ".local/share");
}

std::optional<std::filesystem::path> PlayerConfigFolder() {
  return UserFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), ".config");
}

bool MakePrivateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return true;
  const std::filesystem::path parent = folder.parent_path();
  if (parent.empty() || parent == folder || !MakePrivateFolder(parent)) return false;
  // Another process may make it at the same moment; either way it exists.
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace kv
