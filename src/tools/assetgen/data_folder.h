#pragma once
#include <filesystem>

#include "tools/assetgen/asset_set.h"

namespace kv::art {

// Writes every picture of the set, the sound bank one.sf, the window icon Icon.bmp and, once
// all of them are written, the stamp that marks the folder as the game's into `folder` (made
// if missing).
// Returns whether every file was written.
bool WriteDataFolder(const std::filesystem::path& folder, const AssetSet& set);

}  // namespace kv::art
