#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor_layout.h"

namespace kv {

// What the editor's screen shows beside the pack: where the pointer and the keyboard's cursor
// are, the palette entry a click paints, a text being typed and the last message.
struct EditorScreen {
  enum class Typing { kNone, kName, kTime };

  std::optional<EditorCell> pointed;  // the cell under the pointer
  std::optional<int> pointedEntry;    // the palette entry under the pointer
  EditorCell cursor;                  // moved by the arrows, painted by Space
  int entry = 1;                      // the palette entry a click paints: plain floor
  Typing typing = Typing::kNone;
  std::string typed;
  bool keysShown = false;  // the page of keys and levels instead of the maze
  bool checking = false;   // the solver is judging the level
  bool watchable = false;  // a walkthrough of the level as shown is known
  std::string message;
  int32_t messageTicks = 0;  // frames the message stays
};

// About three seconds.
inline constexpr int32_t kMessageFrames = 55;
// A check's verdict stays about ten seconds: long enough to read it and choose to watch.
inline constexpr int32_t kVerdictFrames = 180;

}  // namespace kv
