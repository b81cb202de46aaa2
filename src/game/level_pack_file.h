#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "game/level_pack.h"

namespace kv {

// A level-pack file read whole (at most kMaxLevelPackBytes; a larger one is refused unread) and
// parsed; nothing with `error` saying why: "FILE: line L, column C: ..." or "FILE: cannot
// open: ...", "FILE: larger than 1048576 bytes".
std::shared_ptr<const LevelPack> LoadLevelPackFile(const std::filesystem::path& file,
                                                   std::string& error);

}  // namespace kv
