#pragma once
#include "platform/window_events.h"
#include "shell/record/script.h"

namespace kv {

// Hands an input event (a key, the pointer, the focus, the window manager's close) to the
// window as a host would. Returns false for events that are not input (pictures, the state),
// which are the driver's own business.
bool DeliverInput(const ScriptEvent& event, WindowEvents& window);

}  // namespace kv
