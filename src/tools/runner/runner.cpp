/*
 * Plays a parsed script against one game by hooking into the scripted clock loop. The input hook
 * hands over the events due before each frame and decides whether another frame runs; the after
 * hook compares the recording's digests. Set-up depends on its order: the save place is chosen,
 * the form built, the recorded table laid down, and only then is the program started. Failures met
 * in the loop are turned into the result after it, before the form is closed and its final state
 * written or compared.
 */
#include "tools/runner/runner.h"

#include <stdlib.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "persist/save_place.h"
#include "platform/headless_host.h"
#include "platform/scripted_clock_loop.h"
#include "shell/kv_form.h"
#include "shell/record/recorded_table.h"
#include "shell/record/state_json.h"
#include "shell/start_level.h"
#include "tools/png/png_file.h"
#include "tools/runner/input_delivery.h"

namespace kv {

namespace {

// A file that cannot be opened leaves the stream failed, and the flush brings out late write
// errors, so the one test at the end covers both.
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
  // The listener holds this object's address, so it is withdrawn before the object goes. Copying
  // is deleted for the same reason.
  ~PendingShots() { host_.SetRepaintListener(nullptr); }
  PendingShots(const PendingShots&) = delete;
  PendingShots& operator=(const PendingShots&) = delete;

  void Add(const ScriptEvent& event) { shots_.push_back({event.count, event.file, event.line}); }
  // The first shot that could not be written, as "line N: ...".
  const std::string& Error() const { return error_; }
  // A shot whose picture never came before the run ended, as "line N: ...".
  std::string Unreached() const {
    // Written shots leave the list, so whatever remains is overdue; only the one asked for first
    // is reported.
    if (shots_.empty()) return "";
    const Shot& shot = shots_.front();
    return "line " + std::to_string(shot.line) + ": the run ended " +
           std::to_string(shot.remaining) + " picture(s) before " + shot.file + " was due";
  }

 private:
  struct Shot {
    int64_t remaining;
    std::string file;
    int line;
  };
  void Shown() {
    for (auto it = shots_.begin(); it != shots_.end();) {
      // A count of 3 falls to 2 and 1 on the first two pictures and is written on the third; a
      // count of 1 takes the very next picture.
      if (--it->remaining > 0) {
        ++it;
        continue;
      }
      // The write is tried even after an earlier failure, but only the first message is kept.
      if (!WriteRgbPng(it->file, host_.VisibleRgb(), host_.VisibleWidth(), host_.VisibleHeight()) &&
          error_.empty())
        error_ = "line " + std::to_string(it->line) + ": cannot write " + it->file;
      // A failed shot is dropped too, so it is not reported again as unreached. The iterator
      // returned by erase is already the next shot, hence no increment here.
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
  // Events that DeliverInput takes are finished here; the switch handles those that produce files.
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

// A folder of the run's own for a recording's table, removed with it.
class ReplayFolder {
 public:
  ReplayFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "korvane2-replay-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the pattern has to be a writable string. On failure
    // the path stays empty, which RunScript tests and the destructor skips.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ReplayFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ReplayFolder(const ReplayFolder&) = delete;
  ReplayFolder& operator=(const ReplayFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Takes the result by value, so fields already filled in, such as framesRun, survive into the
// failure.
RunResult Failed(RunResult result, const std::string& error, bool diverged = false) {
  result.ok = false;
  result.diverged = diverged;
  result.error = error;
  return result;
}

}  // namespace

RunResult RunScript(const RunOptions& options, const ParsedScript& script) {
  RunResult result;
  HeadlessHost host;
  host.SetClockSeed(options.seed.value_or(script.seed.value_or(1)));
  SoundLog log;
  SavePlace saves(options.gameFolder);
  // Declared before the form, so the form is destroyed first and the folder is removed after it.
  std::optional<ReplayFolder> replayFolder;
  if (script.table) {
    replayFolder.emplace();
    if (replayFolder->Path().empty()) return Failed(result, "cannot make a folder for the replay");
    saves = SavePlace(replayFolder->Path(), "one.cfg", false);
  }
  auto form = std::make_unique<TKVForm>(host, options.gameFolder, saves);
  form->Machine().sound.log = &log;
  form->UseLevels(options.levels);
  // The table goes where the game will look for it: a pack keeps its own file.
  if (script.table) {
    const SavePlace& place = form->Machine().Saves;
    std::string error;
    // Done before StartProgram, so that the game starts from the recorded table and not from an
    // empty folder.
    if (!PlaceRecordedTable(*script.table, place, host.GetSystemFacts(place.folder), error))
      return Failed(result, error);
  }
  form->StartProgram();
  PendingShots shots(host);
  if (options.startLevel) BeginGameOnLevel(*form, *options.startLevel);

  const int64_t lastEventFrame = script.events.empty() ? 0 : script.events.back().frame;
  // A last event at frame 10 gives 11 frames: the event is delivered after 10 frames and one more
  // frame runs with it. An empty script gives one frame.
  const int64_t frames = options.frames.value_or(lastEventFrame + 1);
  size_t next = 0;
  size_t check = 0;
  // A script's frame F is the input made before frame F + 1 runs (its events come after F frames).
  ScriptedFrameHooks hooks;
  hooks.input = [&](int64_t comingFrame) -> std::optional<ScriptedGame> {
    const int64_t frame = comingFrame - 1;
    // Sounds caused by the input are logged under the frame already passed; the number moves on
    // just before the coming frame runs.
    log.currentFrame = frame;
    for (; next < script.events.size() && script.events[next].frame == frame; ++next) {
      if (host.Terminated()) break;
      if (!Deliver(script.events[next], *form, host, shots, result.error)) {
        result.ok = false;
        result.error = "line " + std::to_string(script.events[next].line) + ": " + result.error;
        return std::nullopt;
      }
    }
    // Tested after the delivery, so with 10 frames asked for, a shot or state event at frame 10 is
    // still carried out, while one at 11 is not.
    if (host.Terminated() || frame >= frames) return std::nullopt;
    log.currentFrame = comingFrame;
    return ScriptedGame{&host, form.get()};
  };
  hooks.afterFrame = [&](int64_t frame) {
    result.framesRun = frame;
    if (options.afterFrame) options.afterFrame(frame, form->Game(), host);
    if (!shots.Error().empty()) return false;
    // The index only moves forward, so the checks must be in frame order. The digest is computed
    // only on frames that have a check.
    for (; check < script.checks.size() && script.checks[check].frame <= frame; ++check)
      if (script.checks[check].frame == frame &&
          StateDigest(*form) != script.checks[check].digest) {
        result = Failed(result,
                        "the replay differs from the recording at frame " + std::to_string(frame) +
                            " (line " + std::to_string(script.checks[check].line) + ")",
                        true);
        return false;
      }
    return true;
  };
  RunScriptedClock(hooks);
  if (!result.ok) return result;
  // A failed shotnext stops the loop with the result still ok, so it becomes a failure here; its
  // message already names the line.
  if (!shots.Error().empty()) return Failed(result, shots.Error());
  if (const std::string unreached = shots.Unreached(); !unreached.empty())
    return Failed(result, unreached);
  // Comes before both uses of the final state, so the written file and the comparison show the
  // form as closing left it.
  form->FormDestroy();
  if (options.finalState && !WriteState(*options.finalState, *form, host))
    return Failed(result, "cannot write " + options.finalState->string());
  if (script.finalState) {
    // Parsing without exceptions yields a discarded value for malformed text, which is then
    // reported as a difference in "the state" as a whole.
    const auto recorded = nlohmann::ordered_json::parse(*script.finalState, nullptr, false);
    const std::string field =
        recorded.is_discarded()
            ? "the state"
            : FirstDifference(recorded, RecordedState(*form, host.Terminated()));
    if (!field.empty())
      return Failed(result,
                    "the replay ends in another state than the recording at frame " +
                        std::to_string(result.framesRun) + ": " + field + " differs",
                    true);
  }
  return result;
}

}  // namespace kv
