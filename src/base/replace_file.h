#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// How a save ended. `NotWritable` is the case where neither the folder takes a new file nor the
// file itself may be written: the caller may try another place for it.
struct FileWriteResult {
  enum class Outcome { kWritten, kNotWritable, kLocked, kFailed };
  Outcome outcome = Outcome::kFailed;
  std::string error;  // a short reason when not written
  bool Written() const { return outcome == Outcome::kWritten; }
};

// How long a save waits for another game's save to the same file to end before giving up.
constexpr int kSaveLockWaitMs = 2000;

// Replaces the file's whole content so that a reader, a kill or a second game saving at the same
// moment never sees a partial file under its name:
// - Saves to one file are taken in turn through an advisory lock on `NAME.lock` beside it; a
//   save that finds the lock held waits (at most kSaveLockWaitMs) and then goes on.
// - The bytes go to a temporary file of a fresh name, created exclusively beside the file (so a
//   link, a folder or a leftover planted under any name is never opened or reused), are flushed
//   to the disk, and only then is the temporary renamed over the file and the folder flushed.
// - Where the folder refuses new files but the file itself may be written, the file is written
//   in place: the new bytes over the old ones, then cut to their length, then flushed.
// A file that may not be written (read-only, or not a regular file) keeps its content; so does
// every file when anything fails.
FileWriteResult ReplaceFileBytes(const std::filesystem::path& path,
                                 const std::vector<uint8_t>& bytes);

// The new content, made while the lock is held, or the reason why nothing is to be written.
using FileUpdate = std::function<std::optional<std::vector<uint8_t>>(FileWriteResult& refusal)>;

// As ReplaceFileBytes, but the bytes are made by `update` once the lock is held, so that what it
// reads of the file (to merge with it, or to move it aside) is still what the file holds when the
// new bytes replace it. When `update` gives nothing, nothing is written and its refusal is the
// result. Without the lock (another save did not end in time) `update` is not called.
FileWriteResult UpdateFileBytes(const std::filesystem::path& path, const FileUpdate& update);

}  // namespace kv
