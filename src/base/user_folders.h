#pragma once
#include <filesystem>
#include <optional>

namespace kv {

// A per-user folder of the desktop's base-directory convention: the variable's value when it
// is an absolute path, otherwise the default below the home folder (for example
// ".local/share"); nothing when neither is known. The game's own folder name is appended.
std::optional<std::filesystem::path> UserFolder(const char* variableValue, const char* home,
                                                const char* defaultUnderHome);

// The game's folders for data (the best-players file) and settings, from the environment.
std::optional<std::filesystem::path> PlayerDataFolder();
std::optional<std::filesystem::path> PlayerConfigFolder();

// Makes the folder and any missing parents, each new one readable by its owner only (0700):
// the files in it are the player's own. True when the folder exists afterwards.
bool MakePrivateFolder(const std::filesystem::path& folder);

}  // namespace kv
