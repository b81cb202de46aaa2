#include "tools/runner/monkey.h"

#include <memory>

#include "platform/frame_period.h"
#include "platform/headless_host.h"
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
    form->Machine().sound.log = &log;
    form->StartProgram();
  }
  HeadlessHost host;
  SoundLog log;
  std::unique_ptr<TKVForm> form;
  GameInvariants invariants;
};

}  // namespace

MonkeyResult RunMonkey(const MonkeyOptions& options) {
  MonkeyResult result;
  MonkeyInput input(options.seed);
  auto instance = std::make_unique<Instance>(options.gameFolder, options.seed);
  result.instances = 1;
  for (int64_t frame = 1; frame <= options.frames; ++frame) {
    if (instance->host.Terminated()) {
      instance->form->FormDestroy();
      instance.reset();
      instance = std::make_unique<Instance>(options.gameFolder, input.NextSeed());
      ++result.instances;
    }
    TKVForm& form = *instance->form;
    const PlayState& game = form.Game();
    for (const ScriptEvent& event : input.EventsForFrame()) {
      if (instance->host.Terminated()) break;
      DeliverInput(event, form);
    }
    instance->log.currentFrame = frame;
    instance->host.AdvanceMs(kFramePeriodMs);
    instance->invariants.BeforeFrame(game);
    const int32_t stateBefore = game.GameState;
    if (!instance->host.Terminated() && form.TimerEnabled()) form.ThreadedTimer1Timer();
    if (game.GameState == kStateNameEntry && stateBefore != kStateNameEntry) ++result.nameEntries;
    result.framesRun = frame;
    const std::string breach = instance->invariants.AfterFrame(game, &instance->log);
    if (!breach.empty()) {
      result.ok = false;
      result.breach = "frame " + std::to_string(frame) + " (seed " + std::to_string(options.seed) +
                      "): " + breach;
      return result;
    }
    if (game.GameState >= kStateTitle && game.GameState <= kStateStartPage)
      ++result.framesInState[static_cast<size_t>(game.GameState - kStateTitle)];
  }
  instance->form->FormDestroy();
  return result;
}

}  // namespace kv
