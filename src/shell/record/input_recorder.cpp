/*
 * Passes window events on to the game and writes them as lines of a replay script. The input,
 * focus and close handlers call Note first, which stamps the event with frame_, and then the
 * game's own handler. A frame gets no event line: ThreadedTimer1Timer counts it, and the numbers
 * on the event lines carry the timing. Begin has to run before the first event, since ParseScript
 * refuses a seed or a table after one.
 */
#include "shell/record/input_recorder.h"

#include <utility>

namespace kv {

using Kind = ScriptEvent::Kind;

InputRecorder::InputRecorder(WindowEvents& game, std::function<void(const std::string&)> write)
    : game_(game), write_(std::move(write)) {}

void InputRecorder::Begin(uint32_t seed, const std::vector<uint8_t>& table) {
  Comment("A game recorded by korvane2 --record; replay it with korvane2-run SCRIPT");
  write_(FormatScriptSeed(seed));
  write_(FormatScriptTable(table));
}

void InputRecorder::Comment(const std::string& text) { write_("# " + text); }

// The line is written before the game sees the event: should the event crash the game, the
// script still holds it.
void InputRecorder::Note(Kind kind, int key, int x, int y) {
  ScriptEvent event;
  event.frame = frame_;
  event.kind = kind;
  event.key = key;
  event.x = x;
  event.y = y;
  write_(FormatScriptEvent(event));
}

// The repeats of a held key come in as further key-downs and are written as `down` lines too;
// TKVForm tells them apart by the keys it knows to be held.
void InputRecorder::FormKeyDown(int key) {
  Note(Kind::kDown, key);
  game_.FormKeyDown(key);
}

void InputRecorder::FormKeyUp(int key) {
  Note(Kind::kUp, key);
  game_.FormKeyUp(key);
}

void InputRecorder::ScreenMouseDown(int x, int y) {
  Note(Kind::kMouseDown, 0, x, y);
  game_.ScreenMouseDown(x, y);
}

void InputRecorder::ScreenMouseMove(int x, int y) {
  Note(Kind::kMove, 0, x, y);
  game_.ScreenMouseMove(x, y);
}

void InputRecorder::ScreenMouseUp(int x, int y) {
  Note(Kind::kMouseUp, 0, x, y);
  game_.ScreenMouseUp(x, y);
}

void InputRecorder::ThreadedTimer1Timer() {
  game_.ThreadedTimer1Timer();
  // Counted after the game has run the frame: events before the first frame carry 0, those between
  // the first and the second carry 1.
  ++frame_;
  // With kCheckFrames at 20 the first such line is "# check 20 DIGEST", which ParseScript picks
  // out from among the comments.
  if (digest_ && frame_ % kCheckFrames == 0) Comment(FormatScriptCheck(frame_, digest_()));
}

void InputRecorder::AppDeactivate() {
  Note(Kind::kFocusLost);
  game_.AppDeactivate();
}

void InputRecorder::AppActivate() {
  Note(Kind::kFocusGained);
  game_.AppActivate();
}

void InputRecorder::AppMinimise() {
  Note(Kind::kMinimised);
  game_.AppMinimise();
}

void InputRecorder::AppRestore() {
  Note(Kind::kRestored);
  game_.AppRestore();
}

void InputRecorder::CloseRequested() {
  Note(Kind::kClose);
  game_.CloseRequested();
}

void InputRecorder::FileDropped(const std::string& path) {
  // A name may hold any byte but the line end must not end the comment early.
  std::string shown = path;
  for (char& c : shown)
    if (c == '\n' || c == '\r') c = '?';
  Comment("a file was dropped on the window: " + shown);
  game_.FileDropped(path);
}

}  // namespace kv
