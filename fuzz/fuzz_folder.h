#pragma once
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace kv::fuzz {

// The game folder of one fuzzing process: the loaders read real files, so every input is
// written below a temporary folder of this process's own (parallel runs never share one),
// which goes when the process ends. libFuzzer's entry point has no context to hold it, hence
// the function-local static.
class FuzzFolder {
 public:
  static FuzzFolder& Get() {
    static FuzzFolder folder;
    return folder;
  }
  const std::filesystem::path& Path() const { return path_; }

  // Writes the input under `name` (folders made as needed) and returns the file's path.
  std::filesystem::path Write(const std::string& name, const uint8_t* data, size_t size) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) abort();  // a harness that cannot write its input would fuzz nothing
    return file;
  }

 private:
  FuzzFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kv_fuzz_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    path_ = pattern;
  }
  ~FuzzFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::filesystem::path path_;
};

}  // namespace kv::fuzz
