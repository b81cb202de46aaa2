/*
 * Starts a new pack only when nothing at all stands at the path; whatever does stand there goes to
 * the reader.
 */
#include "editor/edited_pack.h"

#include <system_error>

#include "editor/level_editor.h"
#include "game/level_pack_file.h"

namespace kv {

std::optional<LevelPack> OpenEditedPack(const std::filesystem::path& file, std::string& error) {
  std::error_code missing;
  // The link itself is asked about, so a dangling one counts as existing.
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, missing);
  if (status.type() == std::filesystem::file_type::not_found) return LevelEditor::NewPack();
  const std::shared_ptr<const LevelPack> pack = LoadLevelPackFile(file, error);
  if (!pack) return std::nullopt;
  return *pack;
}

}  // namespace kv
