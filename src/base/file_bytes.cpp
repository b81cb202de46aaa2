#include "base/file_bytes.h"

#include <fstream>

namespace kv {

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes;
  char buffer[65536];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    if (in.eof()) break;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace kv
