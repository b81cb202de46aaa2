/*
 * Turns one input event into one call on the window's handlers, chosen by its kind. Only the
 * fields that kind needs are read: the key for keys and button presses, the point for the pointer.
 */
#include "platform/input_event.h"

#include "platform/window_events.h"

namespace kv {

void Deliver(const InputEvent& event, WindowEvents& window) {
  using Kind = InputEvent::Kind;
  switch (event.kind) {
    case Kind::kKeyDown:
      window.FormKeyDown(event.key);
      break;
    case Kind::kKeyUp:
      window.FormKeyUp(event.key);
      break;
    case Kind::kPointerMove:
      window.ScreenMouseMove(event.x, event.y);
      break;
    case Kind::kButtonDown:
      // Any key but kSecondaryButton, 0 included, counts as a main button press.
      if (event.key == kSecondaryButton)
        window.ScreenSecondaryMouseDown(event.x, event.y);
      else
        window.ScreenMouseDown(event.x, event.y);
      break;
    // The key is not read here: both buttons release through one handler.
    case Kind::kButtonUp:
      window.ScreenMouseUp(event.x, event.y);
      break;
    case Kind::kFocusLost:
      window.AppDeactivate();
      break;
    case Kind::kFocusGained:
      window.AppActivate();
      break;
    case Kind::kMinimised:
      window.AppMinimise();
      break;
    case Kind::kRestored:
      window.AppRestore();
      break;
    case Kind::kClose:
      window.CloseRequested();
      break;
  }
}

}  // namespace kv
