#pragma once

namespace kv {

struct Machinery;

// Draws the notice, if one is showing, as a line at the foot of the picture about to be shown,
// and counts its time down.
void DrawScreenNotice(Machinery& machine);

}  // namespace kv
