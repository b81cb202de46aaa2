#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "game/level_pack.h"

namespace kv {

// The pack `korvane2 --edit FILE` begins with: FILE's, read by the game's strict reader; a new
// pack of one level when FILE does not exist yet; or nothing, with `error` saying why (a file
// that is no pack is never overwritten by a new one).
std::optional<LevelPack> OpenEditedPack(const std::filesystem::path& file, std::string& error);

}  // namespace kv
