#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace kv {

// One line of a runner script: an event delivered after `frame` timer periods have run.
struct ScriptEvent {
  enum class Kind {
    kDown,
    kUp,
    kRepeat,
    kPress,
    kMove,
    kMouseDown,
    kMouseUp,
    kClick,
    kRightClick,
    kFocusLost,
    kFocusGained,
    kMinimised,
    kRestored,
    kClose,
    kShot,
    kShotNext,
    kState,
  };
  int64_t frame = 0;
  Kind kind = Kind::kDown;
  int key = 0;
  int64_t count = 0;  // shotnext: which picture from now on, from 1
  int x = 0;
  int y = 0;
  std::string file;
  int line = 0;
};

// The largest frame a script may name: 10^9 periods of 55 ms are about 1.7 years of play, far
// beyond any run, and leave the counting from it (one period past the last event) well inside
// 64 bits.
constexpr int64_t kMaxScriptFrame = 1'000'000'000;
// A bad name in an error is quoted up to this many characters, then cut with "...".
constexpr size_t kMaxQuotedName = 80;

struct ParsedScript {
  std::vector<ScriptEvent> events;  // in file order
  std::string error;                // "line N: ..." for the first bad line
};

// Reads "FRAME EVENT [ARGS]" lines; '#' starts a comment. Frames run from 0 to kMaxScriptFrame
// and must not go backwards.
ParsedScript ParseScript(std::istream& in);
// A key name (Left, Right, Up, Down, Space, Enter, Backspace, Escape, A-Z, 0-9, any case) or
// a decimal virtual-key code 1..255; 0 when it is neither.
int ParseKeyName(const std::string& name);

}  // namespace kv
