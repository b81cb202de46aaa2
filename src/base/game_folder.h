#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace kv {

// Where a copy of the game keeps its DATA folder.
enum class GameFolderKind {
  WorkingFolder,  // the folder the game was started in, as the game always looked first
  BesideProgram,  // a portable copy (or the build's game folder) started from elsewhere
  Installed,      // an installed copy: <prefix>/bin (or games)/korvane2, <prefix>/share/korvane2
};

struct GameFolder {
  std::filesystem::path folder;
  GameFolderKind kind = GameFolderKind::WorkingFolder;
};

// The small file the asset builder writes into DATA, naming the game and the version of its
// data. A folder named DATA is common (a player's own "data" in the home folder, where menu
// launchers start programs); only one holding this file, word for word, is the game's.
struct DataStamp {
  std::string_view file;  // its name inside DATA, matched as every game file is
  std::string_view text;  // its whole content
};

// The folders that may hold DATA, in the order they are searched: the working folder, the
// program's own folder, then ../share/korvane2 beside the program's folder.
std::vector<GameFolder> GameFolderCandidates(const std::filesystem::path& workingFolder,
                                             const std::filesystem::path& program);

// Whether the folder's DATA (named in any case) holds the stamp. Only reads.
bool HoldsGameData(const std::filesystem::path& folder, const DataStamp& stamp);

// The first candidate holding the game's DATA, or nothing. A folder that fails is passed over
// untouched: nothing is ever written into it.
std::optional<GameFolder> FindGameFolder(const std::vector<GameFolder>& candidates,
                                         const DataStamp& stamp);

}  // namespace kv
