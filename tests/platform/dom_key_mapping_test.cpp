#include "platform/web/dom_key_mapping.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(DomKeyMapping, BrowserKeysReachTheGameAsVirtualKeyCodes) {
  const struct {
    const char* code;
    const char* key;
    int vk;
  } cases[] = {
      {"KeyA", "a", 65},
      {"KeyZ", "Z", 90},  // either case
      {"KeyZ", "y", 89},
      {"KeyY", "z", 90},         // a German layout's letters
      {"KeyQ", "\xd0\xb9", 81},  // a Cyrillic layout: the physical key's letter
      {"Digit1", "1", 49},
      {"Digit1", "!", 49},         // digits, shifted or not
      {"Digit2", "\xc3\xa9", 50},  // the French digit row
      {"ArrowLeft", "ArrowLeft", 37},
      {"ArrowUp", "ArrowUp", 38},
      {"ArrowRight", "ArrowRight", 39},
      {"ArrowDown", "ArrowDown", 40},
      {"Space", " ", 32},
      {"Enter", "Enter", 13},
      {"NumpadEnter", "Enter", 13},
      {"Backspace", "Backspace", 8},
      {"Escape", "Escape", 27},
      {"Numpad0", "0", 96},
      {"Numpad9", "9", 105},
      {"Numpad7", "Home", 103},  // the keypad by its place
      {"F1", "F1", 112},
      {"F12", "F12", 123},
      {"Period", ".", 190},
      {"ShiftLeft", "Shift", 0},
      {"ControlRight", "Control", 0},
      {"AltLeft", "Alt", 0},
      {"MetaLeft", "Meta", 0},
      {"AltRight", "AltGraph", 0},  // modifiers never reach it
      {"F13", "F13", 0},
      {"ContextMenu", "ContextMenu", 0},
      {"", "", 0},
      {"Unidentified", "x", 88},  // a key without a code still types its letter
      {"", "Enter", 13},          // a phone keyboard's Enter
      {"Tab", "Tab", 0},          // the page's: it moves the focus
      {"GamepadA", "", 195},
      {"GamepadStart", "", 207},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VirtualKeyForDomKey(c.code, c.key), c.vk) << c.code << " / " << c.key;
}

}  // namespace
}  // namespace kv
