#pragma once
#include "tools/assetgen/synth.h"

namespace kv::art {

// The two music loops. Each is rendered round a circle: whatever rings on past the last bar
// is added to the first, so the loop joins without a seam or a click.
Buffer MakeTitleMusic();  // 19: slow and starry, eight bars
Buffer MakeMenuMusic();   // 20: bouncy, eight bars

}  // namespace kv::art
