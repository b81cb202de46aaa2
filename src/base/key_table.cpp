/*
 * Keeps one flag for each key code, 1 for down and 0 for up, with InRange guarding every index
 * that comes from a caller. Slot 0 is never set, so the loops start at 1.
 */
#include "base/key_table.h"

namespace kv {

namespace {
bool InRange(int key) { return key >= 1 && key <= 255; }
}  // namespace

void KeyTable::SetKeyDown(int key) {
  if (InRange(key)) flags_[key] = 1;
}

void KeyTable::SetKeyUp(int key) {
  if (InRange(key)) flags_[key] = 0;
}

bool KeyTable::IsKeyDown(int key) const { return InRange(key) && flags_[key] == 1; }

bool KeyTable::AnyKeyDown() const {
  for (int key = 1; key <= 255; ++key)
    if (flags_[key] == 1) return true;
  return false;
}

void KeyTable::ClearKeys() {
  for (int key = 1; key <= 255; ++key) flags_[key] = 0;
}

// Only classifies the code; it neither reads nor changes a KeyTable.
bool IsHeldKey(int key) {
  switch (key) {
    case kKeyLeft:
    case kKeyUp:
    case kKeyRight:
    case kKeyDown:
    case kKeyC:
    case kKeyD:
    case kKeyX:
    case kKeyZ:
      return true;
    default:
      return false;
  }
}

}  // namespace kv
