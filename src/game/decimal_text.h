#pragma once
#include <charconv>
#include <cstdint>
#include <string_view>

namespace kv {

// A number in decimal, formatted on the stack so that drawing a frame allocates nothing.
class DecimalText {
 public:
  explicit DecimalText(int64_t value) {
    length_ =
        static_cast<int>(std::to_chars(digits_, digits_ + sizeof digits_, value).ptr - digits_);
  }
  std::string_view View() const { return {digits_, static_cast<size_t>(length_)}; }

 private:
  char digits_[24];
  int length_ = 0;
};

}  // namespace kv
