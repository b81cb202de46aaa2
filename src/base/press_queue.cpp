/*
 * Keeps the waiting presses packed at the front of a fixed array, oldest at index 0, so every
 * removal goes through Remove.
 */
#include "base/press_queue.h"

namespace kv {

bool PressQueue::Push(const Press& press) {
  if (count_ == kCapacity || (press.repeat && count_ > 0)) return false;
  presses_[static_cast<size_t>(count_++)] = press;
  return true;
}

std::optional<Press> PressQueue::Take() {
  if (count_ == 0) return std::nullopt;
  return Remove(0);
}

// The index must be below count_. Removing index 1 of 4 moves presses 2 and 3 down one place,
// which keeps their order.
Press PressQueue::Remove(int index) {
  const Press press = presses_[static_cast<size_t>(index)];
  for (int i = index; i + 1 < count_; ++i)
    presses_[static_cast<size_t>(i)] = presses_[static_cast<size_t>(i + 1)];
  --count_;
  presses_[static_cast<size_t>(count_)] = Press{};
  return press;
}

}  // namespace kv
