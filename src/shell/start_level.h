#pragma once
#include <cstdint>

namespace kv {

class TKVForm;

// Begins a normal game on the given level as the menu's Start begins one on level 1: the
// first key has shown the start page and started the timer, and the next frame runs the
// level's intro. Homework is off, the score 0 and the lives 5.
void BeginGameOnLevel(TKVForm& form, int32_t level);

}  // namespace kv
