#include "platform/sdl/gamepad.h"

#include <algorithm>

#include "base/key_table.h"
#include "platform/window_events.h"

namespace kv {

namespace {

constexpr int kArrowKeys[] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
constexpr int kKeyP = 'P';
constexpr int kKeyE = 'E';

// The key a face or menu button stands for; 0 for a button the game does not use.
int KeyForButton(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return kKeySpace;
    case SDL_CONTROLLER_BUTTON_B:
      return kKeyBackspace;
    case SDL_CONTROLLER_BUTTON_START:
      return kKeyP;
    case SDL_CONTROLLER_BUTTON_BACK:
      return kKeyE;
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
  if (after && !before) events.FormKeyDown(kArrowKeys[direction]);
  if (before && !after) events.FormKeyUp(kArrowKeys[direction]);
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
  if (down)
    events.FormKeyDown(key);
  else
    events.FormKeyUp(key);
}

void Gamepad::Axis(Pad& pad, int axis, int value, WindowEvents& events) {
  if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
    Hold(pad, kStick, kLeft, value < -kDeadZone, events);
    Hold(pad, kStick, kRight, value > kDeadZone, events);
  } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {  // SDL's y grows downwards
    Hold(pad, kStick, kUp, value < -kDeadZone, events);
    Hold(pad, kStick, kDown, value > kDeadZone, events);
  }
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
      pads_.push_back(Pad{controller, id, {}});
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
