#pragma once
#include <filesystem>

#include "tools/assetgen/asset_set.h"

namespace kv::art {

// Writes PNG pictures of the built set for a person to look at: every sheet's frames side by
// side, and mock-ups of the play screen, the menu and a page composed by the game's drawing
// rules. Returns whether all were written.
bool WritePreviews(const std::filesystem::path& folder, const AssetSet& set);

}  // namespace kv::art
