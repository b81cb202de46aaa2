#include "tools/runner/input_delivery.h"

namespace kv {

bool DeliverInput(const ScriptEvent& event, WindowEvents& window) {
  using Kind = ScriptEvent::Kind;
  switch (event.kind) {
    case Kind::kDown:
    case Kind::kRepeat:
      window.FormKeyDown(event.key);
      return true;
    case Kind::kUp:
      window.FormKeyUp(event.key);
      return true;
    case Kind::kPress:
      window.FormKeyDown(event.key);
      window.FormKeyUp(event.key);
      return true;
    case Kind::kMove:
      window.ScreenMouseMove(event.x, event.y);
      return true;
    case Kind::kMouseDown:
      window.ScreenMouseDown(event.x, event.y);
      return true;
    case Kind::kMouseUp:
      window.ScreenMouseUp(event.x, event.y);
      return true;
    case Kind::kClick:
    case Kind::kRightClick:
      window.ScreenMouseDown(event.x, event.y);
      window.ScreenMouseUp(event.x, event.y);
      return true;
    case Kind::kFocusLost:
      window.AppDeactivate();
      return true;
    case Kind::kFocusGained:
      window.AppActivate();
      return true;
    case Kind::kMinimised:
      window.AppMinimize();
      return true;
    case Kind::kRestored:
      window.AppRestore();
      return true;
    case Kind::kClose:
      window.CloseRequested();
      return true;
    case Kind::kShot:
    case Kind::kShotNext:
    case Kind::kState:
      return false;
  }
  return false;
}

}  // namespace kv
