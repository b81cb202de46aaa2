#pragma once
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace kv {

// The language of input scripts, which the runner plays and a recorded game writes: one event
// a line, "FRAME EVENT [ARGS]", each delivered after `frame` frames have run.
// One line of a script.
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

// The largest frame a script may name: 10^9 frames of 55 ms are about 1.7 years of play, far
// beyond any run, and leave the counting from it (one frame past the last event) well inside
// 64 bits.
constexpr int64_t kMaxScriptFrame = 1'000'000'000;
// A bad name in an error is quoted up to this many characters, then cut with "...".
constexpr size_t kMaxQuotedName = 80;

// A state a recorded game passed through: its digest (StateDigest) after `frame` frames.
struct ScriptCheck {
  int64_t frame = 0;
  std::string digest;
  int line = 0;
};

struct ParsedScript {
  std::optional<uint32_t> seed;     // the clock seed the game started from, when the script says
  std::vector<ScriptEvent> events;  // in file order
  std::string error;                // "line N: ..." for the first bad line
  // What a recorded game started from and passed through: the best-players file's bytes, the
  // digests of its states along the way, and the state it ended in (JSON text).
  std::optional<std::vector<uint8_t>> table;
  std::vector<ScriptCheck> checks;
  std::optional<std::string> finalState;
};

// Reads "FRAME EVENT [ARGS]" lines; '#' starts a comment. Frames run from 0 to kMaxScriptFrame
// and must not go backwards. One "seed N" line (0..4294967295) before the first event names the
// clock seed of the game the script was recorded from, and one "table HEX" line the bytes of the
// best-players file it started from ("table defaults": none, the game began with the defaults;
// an empty `table`). Two comments a recording writes are read as well:
// "# check FRAME DIGEST" and "# final state: JSON".
ParsedScript ParseScript(std::istream& in);
std::string FormatScriptTable(const std::vector<uint8_t>& bytes);
constexpr const char* kDefaultTable = "defaults";
// The comments' text, without the "# ".
std::string FormatScriptCheck(int64_t frame, const std::string& digest);
constexpr const char* kFinalStateMark = "final state: ";
// The line that ParseScript reads back as this event (without a newline; the line number is not
// part of it).
std::string FormatScriptEvent(const ScriptEvent& event);
std::string FormatScriptSeed(uint32_t seed);
// A key name (Left, Right, Up, Down, Space, Enter, Backspace, Escape, A-Z, 0-9, any case) or
// a decimal virtual-key code 1..255; 0 when it is neither.
int ParseKeyName(const std::string& name);
// The name ParseKeyName reads back as this code (1..255).
std::string KeyName(int code);

}  // namespace kv
