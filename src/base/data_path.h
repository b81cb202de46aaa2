#pragma once
#include <filesystem>
#include <string_view>

namespace kv {

// Game files are named as "DATA\x" or "data/x". Both separators reach the one folder on disk
// and every name is matched case-insensitively, as on the platform the names were written for.
// Returns the path of the existing file (or folder) that matches, or, when nothing matches yet,
// the path under which such a file should be created (existing folders keep their spelling).
std::filesystem::path ResolveGamePath(const std::filesystem::path& gameFolder,
                                      std::string_view name);

}  // namespace kv
