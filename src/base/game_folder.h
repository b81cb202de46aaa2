#pragma once
#include <filesystem>
#include <optional>
#include <vector>

namespace kv {

// Where a copy of the game keeps its DATA folder.
enum class GameFolderKind {
  WorkingFolder,  // the folder the game was started in, as the game always looked first
  BesideProgram,  // a portable copy (or the build's game folder) started from elsewhere
  Installed,      // an installed copy: <prefix>/bin/korvane2 with <prefix>/share/korvane2
};

struct GameFolder {
  std::filesystem::path folder;
  GameFolderKind kind = GameFolderKind::WorkingFolder;
};

// The folders that may hold DATA, in the order they are searched: the working folder, the
// program's own folder, then ../share/korvane2 beside the program's folder.
std::vector<GameFolder> GameFolderCandidates(const std::filesystem::path& workingFolder,
                                             const std::filesystem::path& program);

// The first candidate holding a DATA folder (named in any case), or nothing.
std::optional<GameFolder> FindGameFolder(const std::vector<GameFolder>& candidates);

}  // namespace kv
