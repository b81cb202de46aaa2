/*
 * Drives a game with random input through three hooks that share the current instance, the input
 * generator's progress and the result. The input hook replaces an ended instance and delivers the
 * frame's events, the before hook notes the state, and the after hook counts and checks. Returning
 * nullopt or false from a hook ends the run.
 */
#include "tools/runner/monkey.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/headless_host.h"
#include "platform/scripted_clock_loop.h"
#include "shell/kv_form.h"
#include "tools/runner/game_invariants.h"
#include "tools/runner/input_delivery.h"
#include "tools/runner/monkey_input.h"

namespace kv {

namespace {

// One game from start-up to its end, with its own host and sound log.
struct Instance {
  Instance(const std::filesystem::path& folder, uint32_t clockSeed) {
    host.SetClockSeed(clockSeed);
    host.SetKeepVisible(false);
    form = std::make_unique<TKVForm>(host, folder);
    // Attached before StartProgram, so sounds made during start-up can reach the log as well.
    form->Machine().sound.log = &log;
    form->StartProgram();
  }
  HeadlessHost host;
  SoundLog log;
  // Declared after the host and the log it uses, so it is destroyed before them.
  std::unique_ptr<TKVForm> form;
  GameInvariants invariants;
};

}  // namespace

MonkeyResult RunMonkey(const MonkeyOptions& options) {
  MonkeyResult result;
  MonkeyInput input(options.seed);
  auto instance = std::make_unique<Instance>(options.gameFolder, options.seed);
  result.instances = 1;
  int32_t stateBefore = kStateTitle;
  ScriptedFrameHooks hooks;
  hooks.input = [&](int64_t frame) -> std::optional<ScriptedGame> {
    // The limit is inclusive: with 3 frames asked for, frame 4 is the first one refused.
    if (frame > options.frames) return std::nullopt;
    if (instance->host.Terminated()) {
      instance->form->FormDestroy();
      // Plain assignment would build the new instance while the old one still existed in the same
      // folder.
      instance.reset();
      instance = std::make_unique<Instance>(options.gameFolder, input.NextSeed());
      ++result.instances;
    }
    for (const ScriptEvent& event : input.EventsForFrame()) {
      if (instance->host.Terminated()) break;
      DeliverInput(event, *instance->form);
    }
    instance->log.currentFrame = frame;
    return ScriptedGame{&instance->host, instance->form.get()};
  };
  hooks.beforeFrame = [&](int64_t) {
    instance->invariants.BeforeFrame(instance->form->Game());
    stateBefore = instance->form->Game().GameState;
  };
  hooks.afterFrame = [&](int64_t frame) {
    const PlayState& game = instance->form->Game();
    // Only the change of state counts, so a name entry lasting 200 frames adds one.
    if (game.GameState == kStateNameEntry && stateBefore != kStateNameEntry) ++result.nameEntries;
    result.framesRun = frame;
    const std::string breach = instance->invariants.AfterFrame(game, &instance->log);
    if (!breach.empty()) {
      result.ok = false;
      result.breach = "frame " + std::to_string(frame) + " (seed " + std::to_string(options.seed) +
                      "): " + breach;
      return false;
    }
    if (game.GameState >= kStateTitle && game.GameState <= kStateStartPage)
      ++result.framesInState[static_cast<size_t>(game.GameState - kStateTitle)];
    return true;
  };
  RunScriptedClock(hooks);
  if (!result.ok) return result;
  instance->form->FormDestroy();
  return result;
}

}  // namespace kv
