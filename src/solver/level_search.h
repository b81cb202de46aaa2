#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kv {

struct LevelPack;

// A direction key held down through one frame (frame 1 is the first level's intro).
struct KeyHold {
  int64_t frame = 0;
  int key = 0;
};

struct SearchOptions {
  int32_t level = 1;
  uint32_t seed = 1;  // the runner's --seed
  std::filesystem::path gameFolder = ".";
  std::shared_ptr<const LevelPack> levels;  // a pack's levels; none: the eleven built in
  int64_t maxSituations = 3'000'000;
  double maxCpuSeconds = 0;  // the search's clock (processor time); 0: no clock
  // How strongly the search is drawn toward the exit: 0 takes the quickest walkthrough, larger
  // values find one sooner in a larger maze of choices.
  int32_t greed = 0;
  // Leaves out every way that breaks crumbling floor: a hint for levels where it is only a trap.
  bool keepCrumblingFloor = false;
  // A level met in a whole game rather than begun on its own: the game begins on level 1 and
  // plays these holds, the ways through the levels before, until the frame `leadInFrames` in
  // which the one before this level is completed; the search starts after this level's intro.
  std::vector<KeyHold> leadIn;
  int64_t leadInFrames = 0;
  // Where the searched game keeps its best-players file; empty: the game folder, as in the
  // runner. A search run for someone else (the level editor) keeps its files out of the game's.
  std::filesystem::path saveFolder;
  // Set from another thread when the answer is no longer wanted: the search gives up soon
  // after, as if its clock had run out. None: it runs to its end.
  const std::atomic<bool>* stop = nullptr;
};

struct Walkthrough {
  bool found = false;
  std::string levelName;
  std::vector<KeyHold> holds;
  int64_t completionFrame = 0;  // the frame in which the level is completed
  int32_t gameStateAfter = 0;
  int32_t levelAfter = 0;
  int64_t score = 0;
  int32_t lives = 0;
  int64_t situations = 0;  // distinct situations the search met
  // Why nothing was found: every way falls or runs out of time, or the search met its bound
  // of situations or its clock first.
  enum class Stop { kFound, kNoWay, kSituations, kClock } stop = Stop::kNoWay;
};

// Finds the quickest way through a level of a game begun on it as the runner's
// --start-level begins one (or, with a lead-in, of a game begun on level 1): a search over the
// direction keys at every tick where the game reads them, with the real rules. Falls and running
// out of time are not taken.
Walkthrough SearchLevel(const SearchOptions& options);

}  // namespace kv
