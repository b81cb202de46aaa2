#pragma once
#include <cstdint>

namespace kv {

// The game in progress.
struct GameProgress {
  int64_t Score = 0;
  int32_t Level = 1;
  int32_t Lives = 5;    // spare lives, 0..10
  int32_t Bubbles = 0;  // rescued bubbles, 0..9
  bool Homework = false;
  // Score and Level when the current level began: the result a game hands to the table.
  int64_t CheckpointScore = 0;
  int64_t CheckpointLevel = 1;
};

}  // namespace kv
