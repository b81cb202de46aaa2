#include "base/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "base/file_descriptor.h"

namespace kv {

namespace {

// A temporary's name is the file's name, ".save-" and six letters or digits that mkstemp
// chooses afresh for every save.
constexpr const char* kTemporaryMark = ".save-";
constexpr size_t kTemporaryLetters = 6;

FileWriteResult Result(FileWriteResult::Outcome outcome, const std::string& error) {
  return {outcome, error};
}

FileWriteResult SystemError(const std::string& what) {
  const int error = errno;
  const bool refused = error == EACCES || error == EPERM || error == EROFS;
  return Result(
      refused ? FileWriteResult::Outcome::kNotWritable : FileWriteResult::Outcome::kFailed,
      what + ": " + std::strerror(error));
}

bool IsRegularFile(int fd) {
  struct stat status {};
  return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// Writes all bytes from the file's start; the file is not cut.
bool WriteAllFromStart(int fd, const std::vector<uint8_t>& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n =
        pwrite(fd, bytes.data() + written, bytes.size() - written, static_cast<off_t>(written));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Takes the lock, waiting for a save of another game to end; false when it does not end in time.
bool WaitForLock(int fd) {
  constexpr int kPollMs = 5;
  // Counted on the clock, not in polls: on a busy machine a poll's sleep lasts longer than asked.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSaveLockWaitMs);
  for (;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() >= giveUp) return false;
    usleep(kPollMs * 1000);
  }
}

enum class LockState { kHeld, kNoLockFile, kBusy };

// The lock file beside the saved file. It is never followed through a link and must be a plain
// file of our own that only we may open: a lock any reader could open is one any reader could
// hold, and a user who could read the folder then stopped every save. Where it cannot be had (a
// folder that refuses new files, something planted in its place, a file of another user) the save
// goes on without it, since every save still replaces the file whole.
LockState LockBeside(const std::filesystem::path& path, FileDescriptor& lock) {
  std::filesystem::path lockPath = path;
  lockPath += ".lock";
  lock.Reset(
      open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  struct stat status {};
  if (!lock.Valid() || fstat(lock.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_uid != geteuid()) {
    lock.Close();
    return LockState::kNoLockFile;
  }
  // A lock file made by an earlier version was open to every reader.
  if ((status.st_mode & 077) != 0 && fchmod(lock.get(), 0600) != 0) {
    lock.Close();
    return LockState::kNoLockFile;
  }
  return WaitForLock(lock.get()) ? LockState::kHeld : LockState::kBusy;
}

// With the lock held no save of ours is under way, so a temporary still in the folder was left
// by a save that was killed: it is removed, leaving folders and links under such names alone.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder, const std::string& fileName) {
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dirFd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    const std::string prefix = fileName + kTemporaryMark;
    if (name.size() != prefix.size() + kTemporaryLetters ||
        name.compare(0, prefix.size(), prefix) != 0)
      continue;
    struct stat status {};
    if (fstatat(dirFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
      unlinkat(dirFd, entry->d_name, 0);
  }
  closedir(dir);
}

void SyncFolder(const std::filesystem::path& folder) {
  const FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Valid()) fsync(fd.get());  // the rename is done; this only makes it last a power cut
}

// The folder refuses new files but the file itself may be written: the new bytes go over the old
// ones and the file is then cut to their length, so that a reader at any moment finds a file of
// full length rather than an empty one.
FileWriteResult WriteInPlace(int fd, bool locked, const std::vector<uint8_t>& bytes) {
  if (!locked && !WaitForLock(fd))
    return Result(FileWriteResult::Outcome::kLocked, "another save of this file did not end");
  if (!WriteAllFromStart(fd, bytes) || ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
      fsync(fd) != 0)
    return SystemError("cannot write the file in place");
  return Result(FileWriteResult::Outcome::kWritten, "");
}

}  // namespace

FileWriteResult ReplaceFileBytes(const std::filesystem::path& path,
                                 const std::vector<uint8_t>& bytes) {
  return UpdateFileBytes(path, [&bytes](FileWriteResult&) { return bytes; });
}

FileWriteResult UpdateFileBytes(const std::filesystem::path& path, const FileUpdate& update) {
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  FileDescriptor lock;
  const LockState lockState = LockBeside(path, lock);
  if (lockState == LockState::kBusy)
    return Result(FileWriteResult::Outcome::kLocked, "another save of this file did not end");
  FileWriteResult refusal = Result(FileWriteResult::Outcome::kFailed, "nothing to write");
  const std::optional<std::vector<uint8_t>> made = update(refusal);
  if (!made) return refusal;
  const std::vector<uint8_t>& bytes = *made;

  // The file as it is: absent, a link (which the rename replaces, never follows), or a regular
  // file that may be written. A read-only file keeps its content, as it would if written in place.
  FileDescriptor existing(
      open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
  if (!existing.Valid() && errno != ENOENT && errno != ELOOP) return SystemError("cannot write");
  if (existing.Valid() && !IsRegularFile(existing.get()))
    return Result(FileWriteResult::Outcome::kFailed, "not a regular file");

  if (lockState == LockState::kHeld) RemoveLeftoverTemporaries(folder, path.filename().string());
  std::string temporary = path.string() + kTemporaryMark + std::string(kTemporaryLetters, 'X');
  FileDescriptor fresh(mkostemp(temporary.data(), O_CLOEXEC));
  if (!fresh.Valid()) {
    const int error = errno;
    if (existing.Valid() && (error == EACCES || error == EPERM))
      return WriteInPlace(existing.get(), lockState == LockState::kHeld, bytes);
    errno = error;
    return SystemError("cannot create a file in the folder");
  }
  existing.Close();
  const bool complete = fchmod(fresh.get(), 0644) == 0 && WriteAllFromStart(fresh.get(), bytes) &&
                        fsync(fresh.get()) == 0;
  if (!fresh.Close() || !complete || rename(temporary.c_str(), path.c_str()) != 0) {
    FileWriteResult failed = SystemError("cannot write the file");
    unlink(temporary.c_str());
    return failed;
  }
  SyncFolder(folder);
  return Result(FileWriteResult::Outcome::kWritten, "");
}

}  // namespace kv
