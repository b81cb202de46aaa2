/*
 * Pushes presses into a queue of fixed capacity and takes them out again, from the front or by a
 * condition, comparing what is left through TakeAll, which empties the queue.
 */
#include "base/press_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/key_table.h"

namespace kv {
namespace {

std::vector<int> TakeAll(PressQueue& queue) {
  std::vector<int> keys;
  while (const auto press = queue.Take()) keys.push_back(press->key);
  return keys;
}

TEST(PressQueue, GivesPressesBackInTheOrderMadeAndDropsTheNewestWhenFull) {
  PressQueue queue;
  std::vector<int> made;
  // One push more than fits: the last must return false, and its key leaves `made` before the
  // comparison.
  for (int i = 0; i <= PressQueue::kCapacity; ++i) {
    made.push_back('A' + i);
    EXPECT_EQ(queue.Push({.key = made.back()}), i < PressQueue::kCapacity);
  }
  made.pop_back();
  EXPECT_EQ(TakeAll(queue), made);
  EXPECT_TRUE(queue.Empty());
  EXPECT_FALSE(queue.Take().has_value());
}

TEST(PressQueue, ARepeatJoinsOnlyAnEmptyQueue) {
  PressQueue queue;
  EXPECT_TRUE(queue.Push({.key = kKeyDown, .repeat = true}));
  EXPECT_FALSE(queue.Push({.key = kKeyDown, .repeat = true}));
  EXPECT_TRUE(queue.Push({.key = kKeyUp}));
  EXPECT_EQ(queue.Size(), 2);
}

TEST(PressQueue, TakeFirstLeavesTheOthersInTheirOrder) {
  PressQueue queue;
  for (int key : {int{kKeyLeft}, int{'P'}, int{kKeyUp}, int{'E'}}) queue.Push({.key = key});
  // P is the first press that is not a held key: Left before it is passed over, and E, which
  // matches too, stays.
  const auto other = queue.TakeFirst([](const Press& p) { return !IsHeldKey(p.key); });
  ASSERT_TRUE(other.has_value());
  EXPECT_EQ(other->key, 'P');
  EXPECT_FALSE(queue.TakeFirst([](const Press& p) { return p.key == 'Z'; }).has_value());
  EXPECT_EQ(TakeAll(queue), (std::vector<int>{kKeyLeft, kKeyUp, 'E'}));
}

}  // namespace
}  // namespace kv
