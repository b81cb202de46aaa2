#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace kv::testing {

// A state the runner wrote, parsed; a failure of the test, and an empty object, when the text is
// not a JSON object.
inline nlohmann::json ParseState(const std::string& text) {
  nlohmann::json state = nlohmann::json::parse(text, nullptr, false);
  if (state.is_discarded() || !state.is_object()) {
    ADD_FAILURE() << "not a state: " << text;
    return nlohmann::json::object();
  }
  return state;
}

inline nlohmann::json ReadState(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return ParseState({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

}  // namespace kv::testing
