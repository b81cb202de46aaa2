#pragma once
#include <cstddef>
#include <utility>

namespace kv {

namespace field_count_detail {
// Stands for an initializer of any member type.
struct AnyField {
  template <class T>
  operator T() const;  // declared only: used in unevaluated braces
};
}  // namespace field_count_detail

// The number of members of the plain struct T, found by how many initializers its braces take.
// A function that must see every member static_asserts on it, so adding a member without
// handling it there stops the build.
template <class T, class... Fields>
constexpr size_t FieldCount() {
  using field_count_detail::AnyField;
  if constexpr (requires { T{std::declval<Fields>()..., AnyField{}}; })
    return FieldCount<T, Fields..., AnyField>();
  else
    return sizeof...(Fields);
}

}  // namespace kv
