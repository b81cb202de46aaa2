#include "base/game_folder.h"

#include <system_error>

#include "base/data_path.h"

namespace kv {

std::vector<GameFolder> GameFolderCandidates(const std::filesystem::path& workingFolder,
                                             const std::filesystem::path& program) {
  std::vector<GameFolder> candidates{{workingFolder, GameFolderKind::WorkingFolder}};
  if (program.has_parent_path()) {
    const std::filesystem::path bin = program.parent_path();
    candidates.push_back({bin, GameFolderKind::BesideProgram});
    candidates.push_back(
        {(bin / ".." / "share" / "korvane2").lexically_normal(), GameFolderKind::Installed});
  }
  return candidates;
}

std::optional<GameFolder> FindGameFolder(const std::vector<GameFolder>& candidates) {
  for (const GameFolder& candidate : candidates) {
    std::error_code error;
    if (std::filesystem::is_directory(ResolveGamePath(candidate.folder, "DATA"), error))
      return candidate;
  }
  return std::nullopt;
}

}  // namespace kv
