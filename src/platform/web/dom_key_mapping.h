#pragma once
#include <string_view>

namespace kv {

// The virtual-key code of a browser key event, from its `code` (the physical key) and `key`
// (what the layout makes of it): letters and digits follow the layout, as on the desktop, and
// fall back to the physical key where the layout has no Latin letter there; the keypad and the
// other keys follow the physical key. 0 for the modifier keys, which never reach the game, and
// for keys the game has no code for, Tab among them: in the page it moves the focus.
int VirtualKeyForDomKey(std::string_view code, std::string_view key);

}  // namespace kv
