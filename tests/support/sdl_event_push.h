#pragma once
#include <SDL2/SDL.h>

#include "platform/window_events.h"

namespace kv::testing {

// A key event as SDL's keyboard would post it; true when it entered the queue.
inline bool PushKey(Uint32 type, SDL_Keycode sym, SDL_Scancode place, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  event.key.keysym.scancode = place;
  event.key.keysym.mod = mod;
  return SDL_PushEvent(&event) == 1;
}

// A left-button event at (x, y); true when it entered the queue.
inline bool PushButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = x;
  event.button.y = y;
  return SDL_PushEvent(&event) == 1;
}

// Where a player clicks to close: the middle of the close zone, the caption's right-hand button
// (the window tests' close_x and close_y).
constexpr int kCloseX = kCloseZone.x + kCloseZone.width / 2;
constexpr int kCloseY = kCloseZone.y + kCloseZone.height / 2;

// The close zone pressed and released, as the player ends the game.
inline void PushCloseClick() {
  PushButton(SDL_MOUSEBUTTONDOWN, kCloseX, kCloseY);
  PushButton(SDL_MOUSEBUTTONUP, kCloseX, kCloseY);
}

}  // namespace kv::testing
