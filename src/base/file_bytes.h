#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace kv {

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path);

}  // namespace kv
