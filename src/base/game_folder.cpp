/*
 * Finds the folder that holds the game's data by testing possible places in a fixed order.
 * GameFolderCandidates only builds paths, without looking at the disk. FindGameFolder then passes
 * each to HoldsGameData, which reads the stamp file and compares its bytes, and stops at the first
 * match.
 */
#include "base/game_folder.h"

#include <string>

#include "base/data_path.h"
#include "base/file_bytes.h"

namespace kv {

std::vector<GameFolder> GameFolderCandidates(const std::filesystem::path& workingFolder,
                                             const std::filesystem::path& program) {
  std::vector<GameFolder> candidates{{workingFolder, GameFolderKind::WorkingFolder}};
  // A bare program name has no folder part, so only the working folder is listed.
  if (program.has_parent_path()) {
    const std::filesystem::path bin = program.parent_path();
    candidates.push_back({bin, GameFolderKind::BesideProgram});
    // The ".." is resolved in the text alone: "/usr/bin" gives "/usr/share/korvane2".
    candidates.push_back(
        {(bin / ".." / "share" / "korvane2").lexically_normal(), GameFolderKind::Installed});
  }
  return candidates;
}

bool HoldsGameData(const std::filesystem::path& folder, const DataStamp& stamp) {
  // A longer file is refused unread, so a planted huge file costs nothing.
  const auto bytes =
      ReadFileBytes(ResolveGamePath(folder, "DATA/" + std::string(stamp.file)), stamp.text.size());
  // A missing or refused file gives no bytes and so no match; a shorter one fails the comparison.
  return bytes && std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()) ==
                      stamp.text;
}

std::optional<GameFolder> FindGameFolder(const std::vector<GameFolder>& candidates,
                                         const DataStamp& stamp) {
  for (const GameFolder& candidate : candidates)
    if (HoldsGameData(candidate.folder, stamp)) return candidate;
  return std::nullopt;
}

}  // namespace kv
