#pragma once
#include <SDL2/SDL_keyboard.h>

namespace kv {

// The code of the keys that have no virtual-key code of their own: unassigned on Windows and
// read by no table of the game, so such a key counts only where any key does.
inline constexpr int kSpareVirtualKey = 0xE8;

// The game's virtual-key code (1..255) for a key, the usual Windows code where there is one.
// Letters and digits follow the keyboard layout (the key's symbol), as the virtual-key codes
// did; a key whose symbol has no code (an umlaut, the ISO "<" key, a Cyrillic letter) is known
// by its place on the keyboard. The keypad is the arrows, Home, End, ... while NumLock is off,
// and digits while it is on. The modifier keys (Shift, Ctrl, Alt, AltGr, Super) give 0: they
// are no game keys, so that Alt+Enter only toggles fullscreen.
int VirtualKeyFor(const SDL_Keysym& key);

}  // namespace kv
