#pragma once
#include <array>
#include <optional>

namespace kv {

// One key press as the player made it: the key, whether it is the keyboard's automatic repeat
// of a key already held, and for a click (which the screens take as Space) where it was made.
struct Press {
  int key = 0;
  bool repeat = false;
  bool click = false;
  int x = 0;
  int y = 0;
  bool operator==(const Press&) const = default;
};

// The presses not yet acted on, oldest first. The rules take them one at a time, so two taps in
// one frame, or a tap while the figure is still moving, each count, in the order made. It holds
// a whole name and its Enter, committed at once by a phone's keyboard, or ten quick steps of the
// figure; a player who runs further ahead than that loses the newest presses, never the order
// of the others.
class PressQueue {
 public:
  static constexpr int kCapacity = 16;

  // False when the press was dropped: the queue is full, or it is a repeat and presses wait
  // already (repeats never pile up, so a key let go stops at once).
  bool Push(const Press& press);
  // The oldest press.
  std::optional<Press> Take();
  // The oldest press that `wanted` accepts; the others keep their places.
  template <class Wanted>
  std::optional<Press> TakeFirst(Wanted wanted) {
    for (int i = 0; i < count_; ++i)
      if (wanted(presses_[static_cast<size_t>(i)])) return Remove(i);
    return std::nullopt;
  }
  void Clear() { count_ = 0; }
  bool Empty() const { return count_ == 0; }
  int Size() const { return count_; }
  const Press& At(int index) const { return presses_[static_cast<size_t>(index)]; }

 private:
  Press Remove(int index);

  std::array<Press, kCapacity> presses_{};
  int count_ = 0;
};

}  // namespace kv
