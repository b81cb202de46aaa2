#pragma once
#include <filesystem>
#include <string>

#include "base/file_descriptor.h"

namespace kv {

// The file a recorded game is written to. Lines go straight to NAME.partial as they come, each
// in one write, so that a game killed or crashed leaves a script that replays up to that moment;
// when the game ends, the file is flushed to the disk and only then renamed to NAME, so NAME
// never holds half a recording.
class RecordingFile {
 public:
  // Whether a recording may be written under this name: a new file or a plain file, which it
  // replaces; never a folder, a link, a pipe or a device (as root, a recording once replaced
  // /dev/full), nor an empty name. False with a reason.
  static bool Allowed(const std::filesystem::path& file, std::string& why);
  // False with a reason when the file cannot be begun (a missing or read-only folder, a folder
  // or a link in the way).
  bool Open(const std::filesystem::path& file, std::string& error);
  // A line, newline added. A failure (a full disk) is reported once on stderr; the game goes on.
  void Write(const std::string& line);
  // Flushes, closes and gives the file its name; false with a reason when that fails (the
  // partial file then stays).
  bool Finish(std::string& error);
  const std::filesystem::path& PartialPath() const { return partial_; }

 private:
  FileDescriptor fd_;
  std::filesystem::path file_;
  std::filesystem::path partial_;
  bool failed_ = false;
};

}  // namespace kv
