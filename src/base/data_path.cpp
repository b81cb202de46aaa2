/*
 * Turns a game file name into a path on disk by walking it one part at a time, starting from the
 * game folder. SplitName cuts the name at either slash, and ResolveGamePath tries each part as
 * spelled before it scans the folder reached so far for a name that differs only in case.
 */
#include "base/data_path.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>
#include <vector>

namespace kv {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<std::string> SplitName(std::string_view name) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : name) {
    if (c == '\\' || c == '/') {
      // Empty and "." parts are dropped, so "DATA//x" and "./DATA/x" both give "DATA" and "x".
      if (!part.empty() && part != ".") parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty() && part != ".") parts.push_back(part);
  return parts;
}

}  // namespace

std::filesystem::path ResolveGamePath(const std::filesystem::path& gameFolder,
                                      std::string_view name) {
  std::filesystem::path path = gameFolder;
  for (const std::string& part : SplitName(name)) {
    std::filesystem::path exact = path / part;
    std::error_code error;
    // An exact match wins over one that differs in case, and it spares the folder scan.
    if (std::filesystem::exists(exact, error)) {
      path = exact;
      continue;
    }
    std::filesystem::path found;
    std::filesystem::directory_iterator it(path, error), end;
    for (; !error && it != end; it.increment(error)) {
      if (SameIgnoringCase(it->path().filename().string(), part)) {
        found = it->path();
        break;
      }
    }
    // An unmatched part is kept as spelled. Below a missing folder the iterator reports an error,
    // the loop is skipped, and the remaining parts are appended the same way.
    path = found.empty() ? exact : found;
  }
  return path;
}

}  // namespace kv
