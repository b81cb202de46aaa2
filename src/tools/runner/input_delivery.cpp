/*
 * Translates one script event into the host input events it stands for and passes them to the
 * window through Deliver, immediately and in order. It keeps no state; the result tells the caller
 * whether the event was input or is left for it to handle.
 */
#include "tools/runner/input_delivery.h"

#include "platform/input_event.h"

namespace kv {

bool DeliverInput(const ScriptEvent& event, WindowEvents& window) {
  using Kind = ScriptEvent::Kind;
  using Input = InputEvent::Kind;
  const int key = event.key;
  const int x = event.x;
  const int y = event.y;
  switch (event.kind) {
    case Kind::kDown:
    case Kind::kRepeat:
      // A repeat arrives as another key-down with no key-up between, so the window gets the same
      // event for both kinds.
      Deliver({Input::kKeyDown, key}, window);
      return true;
    case Kind::kUp:
      Deliver({Input::kKeyUp, key}, window);
      return true;
    case Kind::kPress:
      // Both halves are delivered within one call, so no frame can run between the press and the
      // release.
      Deliver({Input::kKeyDown, key}, window);
      Deliver({Input::kKeyUp, key}, window);
      return true;
    case Kind::kMove:
      Deliver({Input::kPointerMove, 0, x, y}, window);
      return true;
    case Kind::kMouseDown:
      Deliver({Input::kButtonDown, 0, x, y}, window);
      return true;
    case Kind::kMouseUp:
      Deliver({Input::kButtonUp, 0, x, y}, window);
      return true;
    case Kind::kClick:
      Deliver({Input::kButtonDown, 0, x, y}, window);
      Deliver({Input::kButtonUp, 0, x, y}, window);
      return true;
    case Kind::kRightClick:
      // Only the press names the secondary button; the release carries 0, as it does for an
      // ordinary click.
      Deliver({Input::kButtonDown, kSecondaryButton, x, y}, window);
      Deliver({Input::kButtonUp, 0, x, y}, window);
      return true;
    case Kind::kFocusLost:
      Deliver({Input::kFocusLost}, window);
      return true;
    case Kind::kFocusGained:
      Deliver({Input::kFocusGained}, window);
      return true;
    case Kind::kMinimised:
      Deliver({Input::kMinimised}, window);
      return true;
    case Kind::kRestored:
      Deliver({Input::kRestored}, window);
      return true;
    case Kind::kClose:
      Deliver({Input::kClose}, window);
      return true;
    case Kind::kShot:
    case Kind::kShotNext:
    case Kind::kState:
      return false;
  }
  return false;
}

}  // namespace kv
