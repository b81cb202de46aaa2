#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace kv {

struct MonkeyOptions {
  std::filesystem::path gameFolder = ".";
  uint32_t seed = 1;  // the monkey's generator and the first game's clock
  int64_t frames = 0;
};

struct MonkeyResult {
  bool ok = true;
  std::string breach;                      // the first rule broken, with its frame and the seed
  int64_t framesRun = 0;                   // frames that passed
  int64_t instances = 0;                   // games started; one ends when the menu's Exit is chosen
  std::array<int64_t, 8> framesInState{};  // frames that ended in GameState -1..6
  int64_t nameEntries = 0;                 // times the name-entry screen was entered
};

// Plays random input against the game with a headless host for the given number of frames,
// checking the game's records after every one (GameInvariants). When the game ends
// (Exit in the menu), the window is destroyed and a new instance starts in the same folder, as a
// player starting the game again would, with a clock seed from the monkey's generator; the
// frames go on counting. Stops at the first broken rule.
MonkeyResult RunMonkey(const MonkeyOptions& options);

}  // namespace kv
