/*
 * Streams JSON to the output as calls arrive, with nothing buffered. Each value goes through Key,
 * which uses first_ and depth_ to place commas and indentation, so the caller must pair every
 * Begin with its End and supply keys inside objects.
 */
#include "tools/runner/json_writer.h"

#include <cstdio>

namespace kv {

void JsonWriter::Quoted(std::string_view text) {
  out_ << '"';
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out_ << '\\' << c;
    } else if (u < 0x20 || u >= 0x7F) {
      // Names may hold any byte; keep the output plain ASCII and valid.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out_ << escaped;
    } else {
      out_ << c;
    }
  }
  out_ << '"';
}

// Starts any value, keyed or not: array elements and the root pass an empty key and get only the
// separator and indentation. At depth 2 that is a new line and four spaces.
void JsonWriter::Key(std::string_view key) {
  if (!first_) out_ << ',';
  if (depth_ > 0) out_ << '\n' << std::string(static_cast<size_t>(depth_) * 2, ' ');
  first_ = false;
  if (!key.empty()) {
    Quoted(key);
    out_ << ": ";
  }
}

JsonWriter& JsonWriter::BeginObject(std::string_view key) {
  Key(key);
  out_ << '{';
  ++depth_;
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  --depth_;
  out_ << '\n' << std::string(static_cast<size_t>(depth_) * 2, ' ') << '}';
  // The closed container is itself an entry of its parent, so whatever follows it there needs a
  // comma.
  first_ = false;
  if (depth_ == 0) out_ << '\n';
  return *this;
}

JsonWriter& JsonWriter::BeginArray(std::string_view key) {
  Key(key);
  out_ << '[';
  ++depth_;
  first_ = true;
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  --depth_;
  out_ << '\n' << std::string(static_cast<size_t>(depth_) * 2, ' ') << ']';
  first_ = false;
  return *this;
}

JsonWriter& JsonWriter::Int(std::string_view key, int64_t value) {
  Key(key);
  out_ << value;
  return *this;
}

JsonWriter& JsonWriter::Bool(std::string_view key, bool value) {
  Key(key);
  out_ << (value ? "true" : "false");
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view key, std::string_view value) {
  Key(key);
  Quoted(value);
  return *this;
}

JsonWriter& JsonWriter::Null(std::string_view key) {
  Key(key);
  out_ << "null";
  return *this;
}

JsonWriter& JsonWriter::IntRow(std::string_view key, std::span<const int32_t> values) {
  Key(key);
  out_ << '[';
  // Elements bypass Key, so they stay on one line and leave first_ and depth_ alone.
  for (size_t i = 0; i < values.size(); ++i) out_ << (i == 0 ? "" : ", ") << values[i];
  out_ << ']';
  return *this;
}

}  // namespace kv
