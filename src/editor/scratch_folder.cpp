#include "editor/scratch_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace kv {

ScratchFolder::ScratchFolder() {
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  if (error) return;
  // mkdtemp makes the folder with a name no one else holds, readable by this user only.
  std::string pattern = (temp / "korvane2-editor-XXXXXX").string();
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace kv
