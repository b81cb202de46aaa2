#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace kv {

// Replaces the file's whole content without ever leaving a partial file under its name: the
// bytes go to a new file beside it, are flushed to the disk, and only then is the new file
// renamed over the old one. Returns false, with the old file as it was, when anything fails,
// including when the existing file may not be written (read-only or in a read-only folder).
bool ReplaceFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace kv
