#pragma once
#include <SDL2/SDL_keyboard.h>

namespace kv {

// The game's virtual-key code (1..255) for an SDL key, 0 for a key the game has no code for.
// Letters follow the keyboard layout (the key's symbol), as the virtual-key codes did.
int VirtualKeyFor(SDL_Keycode key);

}  // namespace kv
