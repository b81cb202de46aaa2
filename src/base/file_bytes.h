#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// The whole content of a file, or nothing when it cannot be opened or read, is not a regular
// file (a folder, a pipe, a device) or holds more than maxBytes. The size is checked before a
// byte is read, so a huge or endless file costs nothing, and opening never waits for a pipe's
// writer. Every reader of the game's files comes through here with the largest size its kind of
// file can have; a refused file is treated as missing. When `refusal` is given it receives a
// short reason for a file that gives nothing.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  uint64_t maxBytes,
                                                  std::string* refusal = nullptr);

}  // namespace kv
