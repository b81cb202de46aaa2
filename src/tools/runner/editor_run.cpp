#include "tools/runner/editor_run.h"

#include <cstdio>
#include <memory>
#include <string>

#include "editor/edited_pack.h"
#include "editor/editor_window.h"
#include "editor/instant_checker.h"
#include "platform/frame_period.h"
#include "platform/headless_host.h"
#include "tools/png/png_file.h"
#include "tools/runner/input_delivery.h"

namespace kv {

RunResult RunEditorScript(const RunOptions& options, const std::filesystem::path& file,
                          const ParsedScript& script) {
  RunResult result;
  const auto fail = [&result](const std::string& error) {
    result.ok = false;
    result.error = error;
    return result;
  };
  std::string error;
  std::optional<LevelPack> pack = OpenEditedPack(file, error);
  if (!pack) return fail(error);
  HeadlessHost host;
  host.SetClockSeed(options.seed.value_or(script.seed.value_or(1)));
  EditorWindow editor(host, options.gameFolder, file, std::move(*pack));
  // A script's check is judged at the next frame on any machine, so its shots never depend on
  // how fast the search ran.
  editor.UseChecker(std::make_unique<InstantChecker>(options.gameFolder));
  // What the editor tells the player (a verdict, why a save failed) goes where a script's
  // caller can read it.
  editor.OnNotice = [](const std::string& notice) {
    std::fprintf(stderr, "korvane2-run: %s\n", notice.c_str());
  };
  editor.Start();
  const int64_t lastEventFrame = script.events.empty() ? 0 : script.events.back().frame;
  const int64_t frames = options.frames.value_or(lastEventFrame + 1);
  size_t next = 0;
  for (int64_t frame = 0;; ++frame) {
    for (; next < script.events.size() && script.events[next].frame == frame; ++next) {
      const ScriptEvent& event = script.events[next];
      if (host.Terminated()) break;
      if (DeliverInput(event, editor)) continue;
      const std::string line = "line " + std::to_string(event.line) + ": ";
      if (event.kind != ScriptEvent::Kind::kShot)
        return fail(line + "the editor takes input and shots only");
      if (!WriteRgbPng(event.file, host.VisibleRgb(), host.VisibleWidth(), host.VisibleHeight()))
        return fail(line + "cannot write " + event.file);
    }
    if (host.Terminated() || frame >= frames) break;
    host.AdvanceMs(kFramePeriodMs);
    if (editor.TimerEnabled()) editor.ThreadedTimer1Timer();
    result.framesRun = frame + 1;
  }
  return result;
}

}  // namespace kv
