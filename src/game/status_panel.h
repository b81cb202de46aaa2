#pragma once

namespace kv {

struct Machinery;
struct PlayState;

// The panel: score (or "homework"), level number, clock bar and time, hearts, rescued
// bubbles and the keyboard hint. Also keeps homework's score at 0, runs the time-out while
// the time is up and keeps Lives within 0..10.
void DrawStatusPanel(PlayState& game, Machinery& machine);

}  // namespace kv
