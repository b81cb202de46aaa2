// A level-pack file of any content, read as the game reads a pack it is given. A pack that is
// read must be written and read back to the same pack, with the same text the second time; a
// refused one must say where, inside the text it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/level_pack_reader.h"
#include "game/level_pack_writer.h"

namespace {

std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kv::LevelPackReading reading = kv::ReadLevelPack({data, size});
  if (!reading.pack) {
    const kv::LevelPackError& error = reading.error;
    if (error.line < 1 || error.column < 1 || error.message.empty()) abort();
    // A line past the last can only be the end of the file; no line holds more characters
    // than the file has bytes.
    if (static_cast<size_t>(error.line) > size + 1 || static_cast<size_t>(error.column) > size + 1)
      abort();
    return 0;
  }
  const kv::LevelPack& pack = *reading.pack;
  if (pack.Levels.empty() || pack.Levels.size() > kv::kMaxPackLevels) abort();
  const std::string text = kv::WriteLevelPack(pack);
  const kv::LevelPackReading again = kv::ReadLevelPack(Bytes(text));
  if (!again.pack || !(*again.pack == pack)) abort();
  if (kv::WriteLevelPack(*again.pack) != text) abort();
  return 0;
}
