/*
 * Points a search at a pack's first level; settings not assigned here keep their defaults.
 */
#include "solver/check_search.h"

#include <memory>

namespace kv {

SearchOptions CheckSearch(const std::filesystem::path& gameFolder, const LevelPack& pack,
                          const std::filesystem::path& saveFolder) {
  SearchOptions options;
  options.level = 1;
  options.gameFolder = gameFolder;
  // Copied, so the options may outlive the caller's pack.
  options.levels = std::make_shared<const LevelPack>(pack);
  options.saveFolder = saveFolder;
  return options;
}

}  // namespace kv
