#include "platform/sdl/gamepad.h"

#include <algorithm>
#include <cstdlib>

#include "base/key_table.h"
#include "platform/input_event.h"
#include "platform/window_events.h"

namespace kv {

namespace {

constexpr int kArrowKeys[] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown};

// The key a face or menu button stands for; 0 for a button the game does not use.
int KeyForButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return kKeyPadA;
    case SDL_CONTROLLER_BUTTON_B:
      return kKeyPadB;
    case SDL_CONTROLLER_BUTTON_X:
      return kKeyPadX;
    case SDL_CONTROLLER_BUTTON_Y:
      return kKeyPadY;
    case SDL_CONTROLLER_BUTTON_START:
      return kKeyPadStart;
    case SDL_CONTROLLER_BUTTON_BACK:
      return kKeyPadBack;
    default:
      return 0;
  }
}

}  // namespace

Gamepad::~Gamepad() {
  // SDL_Quit has closed them already when the host ends first.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
}

Gamepad::Pad* Gamepad::Find(SDL_JoystickID id) {
  for (Pad& pad : pads_)
    if (pad.id == id) return &pad;
  return nullptr;
}

bool Gamepad::ArrowHeld(Direction direction) const {
  return std::any_of(pads_.begin(), pads_.end(), [direction](const Pad& pad) {
    return pad.held[kDpad][direction] || pad.held[kStick][direction];
  });
}

// An arrow is down while any pad holds it by any means; the game hears only the first press
// and the last release, as with one key.
void Gamepad::Hold(Pad& pad, Source source, Direction direction, bool held, WindowEvents& events) {
  const bool before = ArrowHeld(direction);
  pad.held[source][direction] = held;
  const bool after = ArrowHeld(direction);
  if (after && !before) {
    repeatAt_[direction] = SDL_GetTicks() + kRepeatDelayMs;
    Deliver({InputEvent::Kind::kKeyDown, kArrowKeys[direction]}, events);
  }
  if (before && !after) Deliver({InputEvent::Kind::kKeyUp, kArrowKeys[direction]}, events);
}

void Gamepad::Button(Pad& pad, int button, bool down, WindowEvents& events) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Hold(pad, kDpad, kLeft, down, events);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Hold(pad, kDpad, kRight, down, events);
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Hold(pad, kDpad, kUp, down, events);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Hold(pad, kDpad, kDown, down, events);
    default:
      break;
  }
  const int key = KeyForButton(button);
  if (key == 0) return;
  Deliver({down ? InputEvent::Kind::kKeyDown : InputEvent::Kind::kKeyUp, key}, events);
}

void Gamepad::Axis(Pad& pad, int axis, int value, WindowEvents& events) {
  if (axis == SDL_CONTROLLER_AXIS_LEFTX)
    pad.stickX = value;
  else if (axis == SDL_CONTROLLER_AXIS_LEFTY)
    pad.stickY = value;
  else
    return;
  const Direction wanted = StickDirection(pad);
  // The old arrow is let go before the new one is pressed, as fingers on keys would.
  for (int d = 0; d < kDirections; ++d)
    if (d != wanted) Hold(pad, kStick, static_cast<Direction>(d), false, events);
  if (wanted != kDirections) Hold(pad, kStick, wanted, true, events);
}

// The arrow the stick holds: the one it holds already while pushed that way past the release
// point and no less than across; else the stronger axis's, once past the press point.
Gamepad::Direction Gamepad::StickDirection(const Pad& pad) {
  const int x = pad.stickX;
  const int y = pad.stickY;  // SDL's y grows downwards
  auto along = [x, y](int d) { return d == kLeft ? -x : d == kRight ? x : d == kUp ? -y : y; };
  auto across = [x, y](int d) { return d == kLeft || d == kRight ? std::abs(y) : std::abs(x); };
  for (int d = 0; d < kDirections; ++d)
    if (pad.held[kStick][d] && along(d) >= kStickRelease && along(d) >= across(d))
      return static_cast<Direction>(d);
  const Direction stronger =
      std::abs(x) >= std::abs(y) ? (x < 0 ? kLeft : kRight) : (y < 0 ? kUp : kDown);
  return along(stronger) >= kStickPress ? stronger : kDirections;
}

void Gamepad::Repeat(uint32_t nowMs, WindowEvents& events) {
  for (int d = 0; d < kDirections; ++d) {
    if (!ArrowHeld(static_cast<Direction>(d)) || !SDL_TICKS_PASSED(nowMs, repeatAt_[d])) continue;
    repeatAt_[d] = nowMs + kRepeatEveryMs;
    Deliver({InputEvent::Kind::kKeyDown, kArrowKeys[d]}, events);
  }
}

int Gamepad::UntilRepeat(uint32_t nowMs) const {
  int wait = -1;
  for (int d = 0; d < kDirections; ++d) {
    if (!ArrowHeld(static_cast<Direction>(d))) continue;
    const int due =
        SDL_TICKS_PASSED(nowMs, repeatAt_[d]) ? 0 : static_cast<int>(repeatAt_[d] - nowMs);
    if (wait < 0 || due < wait) wait = due;
  }
  return wait;
}

// A pad unplugged mid-press lets go of everything it held, so no arrow stays stuck down.
void Gamepad::Remove(SDL_JoystickID id, WindowEvents& events) {
  Pad* pad = Find(id);
  if (pad == nullptr) return;
  for (int source = 0; source < kSources; ++source)
    for (int direction = 0; direction < kDirections; ++direction)
      Hold(*pad, static_cast<Source>(source), static_cast<Direction>(direction), false, events);
  SDL_GameControllerClose(pad->controller);
  pads_.erase(pads_.begin() + (pad - pads_.data()));
}

bool Gamepad::Handle(const SDL_Event& event, WindowEvents& events) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // which is the device index here; later events name the pad by its instance id.
      SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
      if (controller == nullptr) return true;
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
      if (Find(id) != nullptr) {
        SDL_GameControllerClose(controller);  // already open: SDL reports pads present at start
        return true;
      }
      pads_.push_back(Pad{controller, id, {}, 0, 0});
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      Remove(event.cdevice.which, events);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Pad* pad = Find(event.cbutton.which))
        Button(*pad, event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, events);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* pad = Find(event.caxis.which))
        Axis(*pad, event.caxis.axis, event.caxis.value, events);
      return true;
    default:
      return false;
  }
}

}  // namespace kv
