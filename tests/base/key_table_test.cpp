/*
 * Sets keys down and up in a KeyTable and reads them back singly and through AnyKeyDown, then
 * checks IsHeldKey, which needs no table, for every code from 1 to 255.
 */
#include "base/key_table.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(KeyTable, CodesOutsideTheTableAreIgnored) {
  KeyTable keys;
  for (int code : {0, -1, 256, 1000}) keys.SetKeyDown(code);
  EXPECT_FALSE(keys.AnyKeyDown());
  // Reads outside the range must answer false as well.
  EXPECT_FALSE(keys.IsKeyDown(0));
  EXPECT_FALSE(keys.IsKeyDown(256));
}

TEST(KeyTable, DownUpAnyAndClear) {
  KeyTable keys;
  // The highest code the table takes: 256 is already outside.
  keys.SetKeyDown(255);
  EXPECT_TRUE(keys.IsKeyDown(255));
  EXPECT_TRUE(keys.AnyKeyDown());
  keys.SetKeyUp(255);
  EXPECT_FALSE(keys.AnyKeyDown());
  keys.SetKeyDown(1);
  keys.SetKeyDown(kKeySpace);
  keys.ClearKeys();
  EXPECT_FALSE(keys.AnyKeyDown());
}

TEST(KeyTable, OnlyArrowsAndLeftHandDirectionKeysAreHeld) {
  for (int code = 1; code <= 255; ++code) {
    const bool held = code == 37 || code == 38 || code == 39 || code == 40 || code == 67 ||
                      code == 68 || code == 88 || code == 90;
    EXPECT_EQ(IsHeldKey(code), held) << code;
  }
}

}  // namespace
}  // namespace kv
