#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "support/file_text.h"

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
  return ParseState(ReadAll(file));
}

}  // namespace kv::testing
