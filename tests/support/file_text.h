#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kv::testing {

// The whole of a file as text; empty when it cannot be read (the checks on what it holds then
// name the fault).
inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kv::testing
