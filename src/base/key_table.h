#pragma once
#include <array>
#include <cstdint>

namespace kv {

// Virtual-key codes the game reads by name.
enum KeyCode : int {
  kKeyBackspace = 8,
  kKeyEnter = 13,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyC = 67,
  kKeyD = 68,
  kKeyE = 69,
  kKeyP = 80,
  kKeyX = 88,
  kKeyZ = 90,
  // A gamepad's face and menu buttons have keys of their own (the D-pad and the stick are the
  // arrows): on the name entry they choose and accept letters, elsewhere they stand for the
  // keyboard's keys (KeyOnScreen, in the shell).
  kKeyPadA = 195,
  kKeyPadB = 196,
  kKeyPadX = 197,
  kKeyPadY = 198,
  kKeyPadStart = 207,
  kKeyPadBack = 208,
};

// Key-down flags for the virtual-key codes 1..255; codes outside that range are ignored.
class KeyTable {
 public:
  void SetKeyDown(int key);
  void SetKeyUp(int key);
  bool IsKeyDown(int key) const;
  bool AnyKeyDown() const;
  void ClearKeys();

 private:
  std::array<uint8_t, 256> flags_{};
};

// The arrows and X, D, Z, C are down only while held; every other key stays latched until a
// screen clears the table.
bool IsHeldKey(int key);

}  // namespace kv
