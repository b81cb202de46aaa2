#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace kv {

// Writes 0xRRGGBB pixels as an 8-bit RGB PNG; false when the file cannot be written.
bool WriteRgbPng(const std::filesystem::path& file, const std::vector<uint32_t>& pixels,
                 int width, int height);

}  // namespace kv
