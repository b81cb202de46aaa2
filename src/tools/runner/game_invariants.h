#pragma once
#include <cstdint>
#include <string>

#include "game/play_state.h"

namespace kv {
struct SoundLog;
}

namespace kv {

// The rules a game's records keep whatever the input, checked around every frame of a
// soak run. One checker follows one game instance.
class GameInvariants {
 public:
  // The state a frame starts from, taken after the frame's input has been delivered.
  void BeforeFrame(const PlayState& game);
  // The first rule the records break after the frame, or an empty text. Empties the sound log
  // as it reads it, so that a long run keeps a flat memory.
  std::string AfterFrame(const PlayState& game, SoundLog* log);

 private:
  PlayState start_;
  // Set once the menu has shown Crack Level highlighted: from then on the chosen level is one
  // that exists, whatever the best-players file held.
  bool chosenLevelSettled_ = false;
};

}  // namespace kv
