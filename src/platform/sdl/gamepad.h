#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <vector>

namespace kv {

class WindowEvents;

// Game controllers, plugged in and out while the game runs, played as the keyboard: the D-pad
// and the left stick are the arrow keys (held while pushed; the stick past a dead zone), A is
// Space (which the menu takes as Enter too), B is Backspace, Start is P and Back is E. Every
// press reaches the game as the same key-down and key-up events the keyboard sends.
class Gamepad {
 public:
  // A quarter of the stick's travel: a resting stick never walks the figure.
  static constexpr int kDeadZone = 8192;

  Gamepad() = default;
  ~Gamepad();
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;

  // Handles a controller event (SDL_CONTROLLER...); false for any other event.
  bool Handle(const SDL_Event& event, WindowEvents& events);

 private:
  enum Direction { kLeft, kRight, kUp, kDown, kDirections };
  enum Source { kDpad, kStick, kSources };
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    std::array<std::array<bool, kDirections>, kSources> held{};
  };

  Pad* Find(SDL_JoystickID id);
  void Hold(Pad& pad, Source source, Direction direction, bool held, WindowEvents& events);
  bool ArrowHeld(Direction direction) const;
  void Button(Pad& pad, int button, bool down, WindowEvents& events);
  void Axis(Pad& pad, int axis, int value, WindowEvents& events);
  void Remove(SDL_JoystickID id, WindowEvents& events);

  std::vector<Pad> pads_;
};

}  // namespace kv
