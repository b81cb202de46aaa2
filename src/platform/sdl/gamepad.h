#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace kv {

class WindowEvents;

// Game controllers, plugged in and out while the game runs. The D-pad and the left stick are the
// arrow keys, held while pushed and repeating while held, as a keyboard's arrows do; the face and
// menu buttons are keys of their own (kKeyPadA ...), which the game reads as it needs on each
// screen. Every press reaches the game as the same key-down and key-up events the keyboard sends.
class Gamepad {
 public:
  // The stick holds an arrow once pushed past half its travel along its stronger axis, and lets
  // go only below 35 %: a push up that drifts sideways still walks up, and a stick shaking near
  // the press point does not press again and again.
  static constexpr int kStickPress = 16384;
  static constexpr int kStickRelease = 11469;
  // A held arrow repeats after this long, then this often.
  static constexpr uint32_t kRepeatDelayMs = 400;
  static constexpr uint32_t kRepeatEveryMs = 120;

  Gamepad() = default;
  ~Gamepad();
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;

  // Handles a controller event (SDL_CONTROLLER...); false for any other event.
  bool Handle(const SDL_Event& event, WindowEvents& events);
  // Sends the repeats of held arrows that are due at `nowMs` (SDL_GetTicks).
  void Repeat(uint32_t nowMs, WindowEvents& events);
  // Milliseconds from `nowMs` until the next repeat is due; -1 with no arrow held.
  int UntilRepeat(uint32_t nowMs) const;

 private:
  enum Direction { kLeft, kRight, kUp, kDown, kDirections };
  enum Source { kDpad, kStick, kSources };
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    std::array<std::array<bool, kDirections>, kSources> held{};
    int stickX = 0;
    int stickY = 0;
  };

  Pad* Find(SDL_JoystickID id);
  void Hold(Pad& pad, Source source, Direction direction, bool held, WindowEvents& events);
  bool ArrowHeld(Direction direction) const;
  void Button(Pad& pad, int button, bool down, WindowEvents& events);
  void Axis(Pad& pad, int axis, int value, WindowEvents& events);
  static Direction StickDirection(const Pad& pad);
  void Remove(SDL_JoystickID id, WindowEvents& events);

  std::vector<Pad> pads_;
  std::array<uint32_t, kDirections> repeatAt_{};  // SDL_GetTicks of each held arrow's next repeat
};

}  // namespace kv
