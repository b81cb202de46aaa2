#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

namespace kv::testing {

// The number after "key": in a state JSON of the runner (the keys asked for are unique in it);
// a failure of the test when there is none.
inline int64_t JsonNumber(const std::string& json, const std::string& key) {
  std::smatch match;
  if (!std::regex_search(json, match, std::regex("\"" + key + "\": (-?[0-9]+)"))) {
    ADD_FAILURE() << "no " << key << " in " << json;
    return 0;
  }
  return std::stoll(match[1]);
}

}  // namespace kv::testing
