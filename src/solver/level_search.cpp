#include "solver/level_search.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <queue>
#include <unordered_map>
#include <unordered_set>

#include "game/cell_codes.h"
#include "game/level_clock.h"
#include "persist/save_place.h"
#include "platform/headless_host.h"
#include "shell/kv_form.h"
#include "shell/run_frame.h"
#include "shell/start_level.h"
#include "solver/play_hash.h"

namespace kv {

namespace {

constexpr int kChoices[5] = {0, kKeyLeft, kKeyRight, kKeyUp, kKeyDown};

struct Decision {
  int64_t parent = -1;
  int key = 0;
  int64_t holdFrame = 0;  // the frame the key was held through
};

struct Open {
  int64_t priority;
  int64_t frame;
  int64_t node;
  bool operator>(const Open& other) const {
    if (priority != other.priority) return priority > other.priority;
    return node > other.node;
  }
};

int CountFloor(const LevelGrid& grid, int32_t code) {
  int count = 0;
  for (int column = 1; column <= kGridSize; ++column)
    for (int row = 1; row <= kGridSize; ++row) count += grid.FloorLayer.At(column, row) == code;
  return count;
}

// Two ticks a cell to the nearest exit, as a walk would take.
int64_t ExitDistance(const PlayState& s) {
  int64_t best = 0;
  bool found = false;
  for (int column = 1; column <= kGridSize; ++column) {
    for (int row = 1; row <= kGridSize; ++row) {
      if (s.grid.FloorLayer.At(column, row) != kExit) continue;
      const int64_t d =
          int64_t{2} * (std::abs(column - s.player.FromCol) + std::abs(row - s.player.FromRow));
      if (!found || d < best) best = d;
      found = true;
    }
  }
  return best;
}

enum class Outcome { kGoingOn, kCompleted, kLost };

class Searcher {
 public:
  explicit Searcher(const SearchOptions& options) : options_(options) {
    host_.SetClockSeed(options.seed);
    form_ = options.saveFolder.empty()
                ? std::make_unique<TKVForm>(host_, options.gameFolder)
                : std::make_unique<TKVForm>(host_, options.gameFolder,
                                            SavePlace(options.saveFolder, "one.cfg", false));
    form_->UseLevels(options.levels);
    form_->StartProgram();
    const bool wholeGame = options.leadInFrames > 0;
    BeginGameOnLevel(*form_, wholeGame ? 1 : options.level);
    // The first frame runs the level's intro, as in the runner.
    form_->ThreadedTimer1Timer();
    // A whole game plays the levels before as found, then this level's intro.
    size_t next = 0;
    for (int64_t frame = 2; wholeGame && frame <= options.leadInFrames + 1; ++frame) {
      int key = 0;
      if (next < options.leadIn.size() && options.leadIn[next].frame == frame)
        key = options.leadIn[next++].key;
      Game() = Tick(Game(), key);
    }
    startFrame_ = wholeGame ? options.leadInFrames + 1 : 1;
    startLives_ = Game().progress.Lives;
    crumblingCells_ = CountFloor(Game().grid, kCrumblingFloor);
    // Pictures decide nothing in play; the search neither shows nor draws them. The frames
    // still make every draw of the generator that drawing makes (the stars, a blink, a
    // crumbling tile's shake), so the search plays exactly the game a player plays.
    Screen& screen = form_->Machine().screen;
    screen.host = nullptr;
    screen.ScreenBuffer.Clear();
    screen.EffectBuffer.Clear();
  }

  Walkthrough Run() {
    Walkthrough result;
    result.levelName = Game().grid.LevelName;
    PlayState root = Game();
    int64_t frame = startFrame_;
    if (AdvanceToDecision(root, frame) != Outcome::kGoingOn) return result;
    decisions_.push_back({});
    visited_.insert(SituationHash(root));
    open_.push({Priority(root, frame), frame, 0});
    pending_.emplace(0, std::move(root));

    const std::clock_t clockLimit =
        options_.maxCpuSeconds > 0
            ? std::clock() + static_cast<std::clock_t>(options_.maxCpuSeconds * CLOCKS_PER_SEC)
            : 0;
    int64_t expanded = 0;
    while (!open_.empty()) {
      if (StopAsked() || (clockLimit != 0 && ++expanded % 1024 == 0 && std::clock() > clockLimit)) {
        result.stop = Walkthrough::Stop::kClock;
        result.situations = static_cast<int64_t>(visited_.size());
        return result;
      }
      const Open current = open_.top();
      open_.pop();
      const PlayState state = std::move(pending_.at(current.node));
      pending_.erase(current.node);
      for (int key : kChoices) {
        PlayState next = Tick(state, key);
        int64_t nextFrame = current.frame + 1;
        const Outcome outcome = AdvanceToDecision(next, nextFrame);
        if (outcome == Outcome::kLost) continue;
        const int64_t node = static_cast<int64_t>(decisions_.size());
        decisions_.push_back({current.node, key, current.frame + 1});
        if (outcome == Outcome::kCompleted) return Finish(result, node, next, nextFrame);
        if (!visited_.insert(SituationHash(next)).second) {
          decisions_.pop_back();
          continue;
        }
        if (static_cast<int64_t>(visited_.size()) > options_.maxSituations) {
          result.stop = Walkthrough::Stop::kSituations;
          result.situations = static_cast<int64_t>(visited_.size());
          return result;
        }
        pending_.emplace(node, std::move(next));
        open_.push({Priority(pending_.at(node), nextFrame), nextFrame, node});
      }
    }
    result.situations = static_cast<int64_t>(visited_.size());
    return result;
  }

 private:
  PlayState& Game() { return form_->Game(); }

  bool StopAsked() const {
    return options_.stop != nullptr && options_.stop->load(std::memory_order_relaxed);
  }

  int64_t Priority(const PlayState& s, int64_t frame) const {
    return frame + options_.greed * ExitDistance(s);
  }

  // One frame with the key (0: none) held through it and released after it.
  PlayState Tick(const PlayState& from, int key) {
    PlayState& game = Game();
    game = from;
    if (key != 0) game.keys.SetKeyDown(key);
    form_->ThreadedTimer1Timer();
    if (key != 0) game.keys.SetKeyUp(key);
    return game;
  }

  Outcome Judge(const PlayState& s) const {
    if (s.progress.Level == options_.level + 1 && s.GameState != kStatePlay)
      return Outcome::kCompleted;
    if (s.GameState != kStatePlay || s.progress.Lives < startLives_ ||
        s.player.Motion == kTeetering || s.player.Motion == kFalling)
      return Outcome::kLost;
    if (options_.keepCrumblingFloor && CountFloor(s.grid, kCrumblingFloor) < crumblingCells_)
      return Outcome::kLost;
    // Once the time is out the floor crumbles: a walkthrough finishes in time.
    if (ClockUnitsLeft(s) < 0) return Outcome::kLost;
    return Outcome::kGoingOn;
  }

  // Whether the next frame may read the direction keys: only an idle player, an arrival, the
  // end of appearing and the end of a raft ride lead to the keys being read. Any other frame
  // plays on alike whatever is held.
  static bool MayReadKeys(const PlayState& s) {
    const Player& p = s.player;
    switch (p.Motion) {
      case kIdle:
        return true;
      case kWalking:
        return p.Step + 1 > kWalkTicks;
      case kJumping:
        return p.Step + 1 > kJumpTicks;
      case kAppearing:
        return p.Step + 1 > kAppearTicks;
      case kRafting:
        return p.Step == 0;
      default:  // teleporting, teetering, falling, exiting
        return false;
    }
  }

  // Runs frames without keys until one comes whose outcome depends on the keys held.
  Outcome AdvanceToDecision(PlayState& state, int64_t& frame) {
    for (;;) {
      const Outcome outcome = Judge(state);
      if (outcome != Outcome::kGoingOn) return outcome;
      PlayState idle = Tick(state, 0);
      if (MayReadKeys(state)) {
        const uint64_t idleHash = ExactHash(idle);
        for (int key : kChoices) {
          if (key != 0 && ExactHash(Tick(state, key)) != idleHash) return Outcome::kGoingOn;
        }
      }
      state = std::move(idle);
      ++frame;
    }
  }

  Walkthrough& Finish(Walkthrough& result, int64_t node, const PlayState& last, int64_t frame) {
    result.found = true;
    result.stop = Walkthrough::Stop::kFound;
    result.completionFrame = frame;
    result.gameStateAfter = last.GameState;
    result.levelAfter = last.progress.Level;
    result.score = last.progress.Score;
    result.lives = last.progress.Lives;
    result.situations = static_cast<int64_t>(visited_.size());
    for (int64_t at = node; at > 0;) {
      const Decision& decision = decisions_[static_cast<size_t>(at)];
      if (decision.key != 0) result.holds.push_back({decision.holdFrame, decision.key});
      at = decision.parent;
    }
    std::reverse(result.holds.begin(), result.holds.end());
    return result;
  }

  SearchOptions options_;
  HeadlessHost host_;
  std::unique_ptr<TKVForm> form_;
  int64_t startFrame_ = 1;  // the frame the search starts after
  int32_t startLives_ = 0;
  int crumblingCells_ = 0;
  std::vector<Decision> decisions_;
  std::unordered_set<uint64_t> visited_;
  std::unordered_map<int64_t, PlayState> pending_;
  std::priority_queue<Open, std::vector<Open>, std::greater<>> open_;
};

}  // namespace

Walkthrough SearchLevel(const SearchOptions& options) { return Searcher(options).Run(); }

}  // namespace kv
