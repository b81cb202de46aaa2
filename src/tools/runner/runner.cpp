#include "tools/runner/runner.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame_period.h"
#include "platform/headless_host.h"
#include "shell/kv_form.h"
#include "shell/record/state_json.h"
#include "tools/png/png_file.h"
#include "tools/runner/input_delivery.h"
#include "tools/runner/start_level.h"

namespace kv {

namespace {

bool WriteState(const std::filesystem::path& file, TKVForm& form, const HeadlessHost& host) {
  std::ofstream out(file);
  out << StateText(StateJson(form, host.Terminated()));
  out.flush();
  return static_cast<bool>(out);
}

// Pictures asked for by `shotnext`: each is written when its picture is shown, which may be in
// the middle of a frame (a dissolve, the level intro).
class PendingShots {
 public:
  explicit PendingShots(HeadlessHost& host) : host_(host) {
    host_.SetRepaintListener([this] { Shown(); });
  }
  ~PendingShots() { host_.SetRepaintListener(nullptr); }
  PendingShots(const PendingShots&) = delete;
  PendingShots& operator=(const PendingShots&) = delete;

  void Add(const ScriptEvent& event) { shots_.push_back({event.count, event.file, event.line}); }
  // The first shot that could not be written, as "line N: ...".
  const std::string& Error() const { return error_; }

 private:
  struct Shot {
    int64_t remaining;
    std::string file;
    int line;
  };
  void Shown() {
    for (auto it = shots_.begin(); it != shots_.end();) {
      if (--it->remaining > 0) {
        ++it;
        continue;
      }
      if (!WriteRgbPng(it->file, host_.VisibleRgb(), host_.VisibleWidth(), host_.VisibleHeight()) &&
          error_.empty())
        error_ = "line " + std::to_string(it->line) + ": cannot write " + it->file;
      it = shots_.erase(it);
    }
  }
  HeadlessHost& host_;
  std::vector<Shot> shots_;
  std::string error_;
};

// Delivers one event; false with a message when it cannot be carried out.
bool Deliver(const ScriptEvent& event, TKVForm& form, HeadlessHost& host, PendingShots& shots,
             std::string& error) {
  using Kind = ScriptEvent::Kind;
  if (DeliverInput(event, form)) return true;
  switch (event.kind) {
    case Kind::kShot:
      if (!WriteRgbPng(event.file, host.VisibleRgb(), host.VisibleWidth(), host.VisibleHeight())) {
        error = "cannot write " + event.file;
        return false;
      }
      break;
    case Kind::kShotNext:
      shots.Add(event);
      break;
    case Kind::kState:
      if (!WriteState(event.file, form, host)) {
        error = "cannot write " + event.file;
        return false;
      }
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

RunResult RunScript(const RunOptions& options, const ParsedScript& script) {
  RunResult result;
  HeadlessHost host;
  host.SetClockSeed(options.seed.value_or(script.seed.value_or(1)));
  SoundLog log;
  auto form = std::make_unique<TKVForm>(host, options.gameFolder);
  form->Machine().sound.log = &log;
  form->UseLevels(options.levels);
  form->StartProgram();
  PendingShots shots(host);
  if (options.startLevel) BeginGameOnLevel(*form, *options.startLevel);

  const int64_t lastEventFrame = script.events.empty() ? 0 : script.events.back().frame;
  const int64_t frames = options.frames.value_or(lastEventFrame + 1);
  size_t next = 0;
  for (int64_t frame = 0;; ++frame) {
    log.currentFrame = frame;
    for (; next < script.events.size() && script.events[next].frame == frame; ++next) {
      if (host.Terminated()) break;
      if (!Deliver(script.events[next], *form, host, shots, result.error)) {
        result.ok = false;
        result.error = "line " + std::to_string(script.events[next].line) + ": " + result.error;
        return result;
      }
    }
    if (host.Terminated() || frame >= frames) break;
    log.currentFrame = frame + 1;
    host.AdvanceMs(kFramePeriodMs);
    if (form->TimerEnabled()) form->ThreadedTimer1Timer();
    result.framesRun = frame + 1;
    if (options.afterFrame) options.afterFrame(frame + 1, form->Game(), host);
    if (!shots.Error().empty()) break;
  }
  if (!shots.Error().empty()) {
    result.ok = false;
    result.error = shots.Error();
    return result;
  }
  form->FormDestroy();
  if (options.finalState && !WriteState(*options.finalState, *form, host)) {
    result.ok = false;
    result.error = "cannot write " + options.finalState->string();
  }
  return result;
}

}  // namespace kv
