/*
 * Reads a whole file into memory under a size limit, using one descriptor for the checks and the
 * reading, so both concern the same file even if its name is reused meanwhile. The size from fstat
 * only sets the first buffer; the loop reads to the end of the file and counts what really came.
 * Failures leave through Refuse, which stores the reason if one is wanted and gives the empty
 * result.
 */
#include "base/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/file_descriptor.h"

namespace kv {

namespace {

std::nullopt_t Refuse(std::string* refusal, const std::string& why) {
  if (refusal != nullptr) *refusal = why;
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path,
                                                  uint64_t maxBytes, std::string* refusal) {
  // Without O_NONBLOCK, opening a pipe waits for a writer that may never come.
  const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return Refuse(refusal, std::string("cannot open: ") + std::strerror(errno));
  struct stat status {};
  if (fstat(file.get(), &status) != 0)
    return Refuse(refusal, std::string("cannot read: ") + std::strerror(errno));
  if (!S_ISREG(status.st_mode)) return Refuse(refusal, "not a regular file");
  if (status.st_size < 0 || static_cast<uint64_t>(status.st_size) > maxBytes)
    return Refuse(refusal, "larger than " + std::to_string(maxBytes) + " bytes");

  // The file may grow while it is read: one byte past the limit is enough to refuse it.
  const uint64_t enough = maxBytes == UINT64_MAX ? maxBytes : maxBytes + 1;
  // The extra byte leaves room to see the end of the file without growing: 10 bytes get a buffer
  // of 11, and the read after the tenth byte returns 0.
  std::vector<uint8_t> bytes(static_cast<size_t>(status.st_size) + 1);
  size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (have > maxBytes) break;
      // Doubling stops one past the limit: with maxBytes 100, a full buffer of 60 grows to 101,
      // and filling that ends the loop as too large.
      bytes.resize(static_cast<size_t>(std::min<uint64_t>(uint64_t{have} * 2, enough)));
    }
    const ssize_t n = read(file.get(), bytes.data() + have, bytes.size() - have);
    // An interrupted read delivered nothing, so it is repeated at the same position.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Refuse(refusal, std::string("cannot read: ") + std::strerror(errno));
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  if (have > maxBytes) return Refuse(refusal, "larger than " + std::to_string(maxBytes) + " bytes");
  bytes.resize(have);
  return bytes;
}

}  // namespace kv
