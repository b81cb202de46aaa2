#include "base/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kv {

namespace {

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// A file the user made read-only keeps its content, as it would if we wrote it in place.
bool ExistingFileWritable(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd >= 0) {
    close(fd);
    return true;
  }
  return errno == ENOENT;
}

void SyncFolder(const std::filesystem::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // the rename is done; this only makes it last through a power cut
  close(fd);
}

}  // namespace

bool ReplaceFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  if (!ExistingFileWritable(path)) return false;
  std::filesystem::path fresh = path;
  fresh += ".new";
  const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool complete = WriteAll(fd, bytes) && fsync(fd) == 0;
  const bool closed = close(fd) == 0;
  if (!complete || !closed || rename(fresh.c_str(), path.c_str()) != 0) {
    unlink(fresh.c_str());
    return false;
  }
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace kv
