/*
 * Turns a browser key event into one key code through a chain of tests in which the first match
 * wins. Modifiers are sorted out first, then keys known by position, then Enter and the function
 * keys; only what remains is judged by the character the layout produced, with the physical letter
 * or digit as the last resort. No state is kept between calls.
 */
#include "platform/web/dom_key_mapping.h"

#include <array>
#include <utility>

namespace kv {

namespace {

// The array size has to match the entries: a spare slot would hold an empty name, match an event
// with an empty code and return 0 before the Enter test.
constexpr std::array<std::pair<std::string_view, int>, 52> kPhysicalKeys = {{
    {"Backspace", 8},
    {"Enter", 13},
    {"NumpadEnter", 13},
    {"Pause", 19},
    {"CapsLock", 20},
    {"Escape", 27},
    {"Space", 32},
    {"PageUp", 33},
    {"PageDown", 34},
    {"End", 35},
    {"Home", 36},
    {"ArrowLeft", 37},
    {"ArrowUp", 38},
    {"ArrowRight", 39},
    {"ArrowDown", 40},
    {"Insert", 45},
    {"Delete", 46},
    {"Numpad0", 96},
    {"Numpad1", 97},
    {"Numpad2", 98},
    {"Numpad3", 99},
    {"Numpad4", 100},
    {"Numpad5", 101},
    {"Numpad6", 102},
    {"Numpad7", 103},
    {"Numpad8", 104},
    {"Numpad9", 105},
    {"NumpadMultiply", 106},
    {"NumpadAdd", 107},
    {"NumpadSubtract", 109},
    {"NumpadDecimal", 110},
    {"NumpadDivide", 111},
    {"NumLock", 144},
    {"ScrollLock", 145},
    {"Semicolon", 186},
    {"Equal", 187},
    {"Comma", 188},
    {"Minus", 189},
    {"Period", 190},
    {"Slash", 191},
    {"Backquote", 192},
    {"BracketLeft", 219},
    {"Backslash", 220},
    {"BracketRight", 221},
    {"Quote", 222},
    {"IntlBackslash", 226},
    // The page's own codes for a gamepad's face and menu buttons (controls.js).
    {"GamepadA", 195},
    {"GamepadB", 196},
    {"GamepadX", 197},
    {"GamepadY", 198},
    {"GamepadStart", 207},
    {"GamepadBack", 208},
}};

// Matches by prefix, so left and right variants such as "ShiftLeft" and "ControlRight" both count.
bool IsModifier(std::string_view code) {
  for (std::string_view prefix : {"Shift", "Control", "Alt", "Meta", "OS"})
    if (code.substr(0, prefix.size()) == prefix) return true;
  return false;
}

// "KeyQ" -> 'Q', "Digit7" -> '7': the physical key's own letter or digit.
int PhysicalLetterOrDigit(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return code[3];
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return code[5];
  return 0;
}

}  // namespace

int VirtualKeyForDomKey(std::string_view code, std::string_view key) {
  // Testing the key too catches a remapped modifier: CapsLock acting as Control gives 0, not 20.
  if (IsModifier(code) || key == "Shift" || key == "Control" || key == "Alt" || key == "Meta" ||
      key == "AltGraph")
    return 0;
  // Searched before the character test, so Numpad7 gives 103 and not the 55 of the digit row.
  for (const auto& [name, vk] : kPhysicalKeys)
    if (code == name) return vk;
  // A phone's keyboard sends its Enter without a physical key.
  if (key == "Enter") return 13;
  if (code.size() >= 2 && code[0] == 'F' && code.size() <= 3) {
    int n = 0;
    // A non-digit makes n negative and it stays so, failing the range test; "F5" gives 116, "F12"
    // 123.
    for (char c : code.substr(1)) n = c >= '0' && c <= '9' ? n * 10 + (c - '0') : -1;
    if (n >= 1 && n <= 12) return 111 + n;
  }
  // Only single-byte keys count here. A Cyrillic letter takes two bytes in UTF-8 and "!" is no
  // digit, so both fall through to the physical key: "!" on Digit1 gives 49.
  if (key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  }
  return PhysicalLetterOrDigit(code);
}

}  // namespace kv
