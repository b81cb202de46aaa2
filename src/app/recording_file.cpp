/*
 * Carries a recording from Open, which checks the name and starts an empty partial file, through
 * Write, which appends to it, to Finish, which flushes, closes and renames it. A failed write sets
 * failed_, which silences later writes and makes Finish refuse the rename. Allowed judges the
 * final name twice, in Open and again in Finish.
 */
#include "app/recording_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kv {

bool RecordingFile::Allowed(const std::filesystem::path& file, std::string& why) {
  if (file.empty()) {
    why = "the recording needs a file name";
    return false;
  }
  struct stat status {};
  // lstat looks at the name itself where stat would follow a link, so a link can be told apart and
  // refused.
  if (lstat(file.c_str(), &status) != 0) {
    if (errno == ENOENT) return true;
    why = file.string() + ": " + std::strerror(errno);
    return false;
  }
  if (S_ISREG(status.st_mode)) return true;
  why = file.string() + (S_ISDIR(status.st_mode)   ? " is a folder"
                         : S_ISLNK(status.st_mode) ? " is a link"
                                                   : " is not a plain file");
  return false;
}

bool RecordingFile::Open(const std::filesystem::path& file, std::string& error) {
  if (!Allowed(file, error)) return false;
  struct stat status {};
  file_ = file;
  partial_ = file;
  partial_ += ".partial";
  // Never through a link, nor into a device or a pipe planted under the partial name.
  fd_.Reset(open(partial_.c_str(),
                 O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
  if (!fd_.Valid()) {
    error = partial_.string() + ": " + std::strerror(errno);
    return false;
  }
  // The check is on the open descriptor, so it judges the very file the writes will reach.
  // O_NONBLOCK above keeps open from waiting for a reader when the name is a pipe.
  if (fstat(fd_.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    fd_.Close();
    error = partial_.string() + " is not a plain file";
    return false;
  }
  return true;
}

void RecordingFile::Write(const std::string& line) {
  if (!fd_.Valid() || failed_) return;
  const std::string text = line + "\n";
  size_t written = 0;
  while (written < text.size()) {
    // write may take only part of the text: if 6 of 10 bytes go, the next turn sends the last 4
    // from offset 6.
    const ssize_t n = write(fd_.get(), text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      std::fprintf(stderr, "korvane2: the recording stops: %s: %s\n", partial_.c_str(),
                   std::strerror(n < 0 ? errno : ENOSPC));
      return;
    }
    written += static_cast<size_t>(n);
  }
}

bool RecordingFile::Finish(std::string& error) {
  if (!fd_.Valid()) {
    error = "the recording was not begun";
    return false;
  }
  if (failed_) {
    fd_.Close();
    error = "the recording is incomplete; what was written is in " + partial_.string();
    return false;
  }
  // When fsync fails, || skips the Close here, so the one below releases the descriptor.
  if (fsync(fd_.get()) != 0 || !fd_.Close()) {
    error = partial_.string() + ": " + std::strerror(errno);
    fd_.Close();
    return false;
  }
  // Whatever came to stand under the name while the game ran is judged again: a device or a
  // pipe is never replaced by the rename.
  std::string why;
  if (!Allowed(file_, why)) {
    error = why + "; the recording is in " + partial_.string();
    return false;
  }
  if (std::rename(partial_.c_str(), file_.c_str()) != 0) {
    error = "cannot name the recording " + file_.string() + ": " + std::strerror(errno);
    return false;
  }
  // The new name is on the disk once the folder is.
  std::filesystem::path folder = file_.parent_path();
  // A bare name such as run.txt has an empty parent path; its folder is the current one.
  if (folder.empty()) folder = ".";
  const FileDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.Valid()) fsync(directory.get());
  return true;
}

}  // namespace kv
