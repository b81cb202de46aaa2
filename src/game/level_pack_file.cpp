/*
 * Reads a file's bytes and parses them, putting the file's name before whichever step's message
 * explains a failure.
 */
#include "game/level_pack_file.h"

#include "base/file_bytes.h"
#include "game/level_pack_reader.h"

namespace kv {

std::shared_ptr<const LevelPack> LoadLevelPackFile(const std::filesystem::path& file,
                                                   std::string& error) {
  std::string refusal;
  const std::optional<std::vector<uint8_t>> bytes =
      ReadFileBytes(file, kMaxLevelPackBytes, &refusal);
  if (!bytes) {
    error = file.string() + ": " + refusal;
    return nullptr;
  }
  LevelPackReading reading = ReadLevelPack(*bytes);
  if (!reading.pack) {
    error = file.string() + ": " + DescribeLevelPackError(reading.error);
    return nullptr;
  }
  // The pack is moved out of the reading, and error is left untouched on success.
  return std::make_shared<const LevelPack>(std::move(*reading.pack));
}

}  // namespace kv
