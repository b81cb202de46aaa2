#pragma once
#include <cstdint>
#include <ostream>
#include <span>
#include <string_view>

namespace kv {

// A small streaming JSON writer: keys and values in order, commas and nesting handled here.
class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}
  JsonWriter& BeginObject(std::string_view key = {});
  JsonWriter& EndObject();
  JsonWriter& BeginArray(std::string_view key = {});
  JsonWriter& EndArray();
  JsonWriter& Int(std::string_view key, int64_t value);
  JsonWriter& Bool(std::string_view key, bool value);
  JsonWriter& String(std::string_view key, std::string_view value);
  JsonWriter& Null(std::string_view key);
  // A short array of numbers on one line, such as one row of a maze.
  JsonWriter& IntRow(std::string_view key, std::span<const int32_t> values);

 private:
  void Key(std::string_view key);
  void Quoted(std::string_view text);
  std::ostream& out_;
  bool first_ = true;
  int depth_ = 0;
};

}  // namespace kv
