/*
 * Turns script text into a list of timed events, stopping at the first line it cannot accept. A
 * table of event names gives each line its kind and the shape of its arguments. The word count is
 * checked against that shape first, so the argument code can index the words without further
 * tests. An error leaves a message with the line number and an empty event list.
 */
#include "tools/runner/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>

#include "base/key_table.h"

namespace kv {

namespace {

// tolower is undefined for negative values, so each character passes through unsigned char.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A name from the script as an error shows it: quoted, and cut when it is longer than a line.
std::string Quoted(const std::string& name) {
  if (name.size() <= kMaxQuotedName) return "'" + name + "'";
  return "'" + name.substr(0, kMaxQuotedName) + "...'";
}

bool ParseInt(const std::string& text, int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

struct EventName {
  const char* name;
  ScriptEvent::Kind kind;
  // Tells ParseScript how many words the line needs and how to read them.
  enum Args { kNone, kKey, kPoint, kFile, kCountFile } args;
};

constexpr EventName kEvents[] = {
    {"down", ScriptEvent::Kind::kDown, EventName::kKey},
    {"up", ScriptEvent::Kind::kUp, EventName::kKey},
    {"repeat", ScriptEvent::Kind::kRepeat, EventName::kKey},
    {"press", ScriptEvent::Kind::kPress, EventName::kKey},
    {"move", ScriptEvent::Kind::kMove, EventName::kPoint},
    {"mousedown", ScriptEvent::Kind::kMouseDown, EventName::kPoint},
    {"mouseup", ScriptEvent::Kind::kMouseUp, EventName::kPoint},
    {"click", ScriptEvent::Kind::kClick, EventName::kPoint},
    {"rightclick", ScriptEvent::Kind::kRightClick, EventName::kPoint},
    {"focuslost", ScriptEvent::Kind::kFocusLost, EventName::kNone},
    {"focusgained", ScriptEvent::Kind::kFocusGained, EventName::kNone},
    {"minimised", ScriptEvent::Kind::kMinimised, EventName::kNone},
    {"restored", ScriptEvent::Kind::kRestored, EventName::kNone},
    {"close", ScriptEvent::Kind::kClose, EventName::kNone},
    {"shot", ScriptEvent::Kind::kShot, EventName::kFile},
    {"shotnext", ScriptEvent::Kind::kShotNext, EventName::kCountFile},
    {"state", ScriptEvent::Kind::kState, EventName::kFile},
};

}  // namespace

// Gives the key's code, or 0 for an unknown name, which ParseScript reports as an error. Names and
// letters are matched without regard to case.
int ParseKeyName(const std::string& name) {
  const std::string lower = Lower(name);
  static const struct {
    const char* name;
    int code;
  } kNames[] = {{"left", kKeyLeft},           {"right", kKeyRight},  {"up", kKeyUp},
                {"down", kKeyDown},           {"space", kKeySpace},  {"enter", kKeyEnter},
                {"backspace", kKeyBackspace}, {"escape", kKeyEscape}};
  for (const auto& entry : kNames)
    if (lower == entry.name) return entry.code;
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return 'A' + (lower[0] - 'a');
  // A single digit means the digit key, so "5" gives 53. It is tested before plain codes; code 5
  // itself can be written "05".
  if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return lower[0];
  int64_t code = 0;
  // Other numbers are taken as codes, so "65" and "a" name the same key.
  if (ParseInt(name, code) && code >= 1 && code <= 255) return static_cast<int>(code);
  return 0;
}

ParsedScript ParseScript(std::istream& in) {
  ParsedScript script;
  std::string text;
  int lineNumber = 0;
  int64_t lastFrame = 0;
  // Clearing the events means a refused script leaves nothing to play, even when its earlier lines
  // were good.
  auto fail = [&](const std::string& why) {
    script.error = "line " + std::to_string(lineNumber) + ": " + why;
    script.events.clear();
    return script;
  };
  while (std::getline(in, text)) {
    ++lineNumber;
    // A comment may start anywhere, even inside a word, so a file name cannot contain '#'.
    if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream words(text);
    std::vector<std::string> parts;
    // Words are split at white space, so a file name cannot contain spaces either. Lines left
    // blank are skipped but still counted.
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.empty()) continue;
    ScriptEvent event;
    event.line = lineNumber;
    if (!ParseInt(parts[0], event.frame) || event.frame < 0 || event.frame > kMaxScriptFrame)
      return fail("the frame must be a whole number from 0 to " + std::to_string(kMaxScriptFrame));
    // Equal frames are allowed and keep their order in the file. RunScript's index only moves
    // forward and waits for an exact frame, so an earlier frame here would block the events after
    // it.
    if (event.frame < lastFrame) return fail("frames must not go backwards");
    lastFrame = event.frame;
    if (parts.size() < 2) return fail("an event is missing");
    const EventName* found = nullptr;
    for (const EventName& candidate : kEvents)
      if (Lower(parts[1]) == candidate.name) found = &candidate;
    if (found == nullptr) return fail("unknown event " + Quoted(parts[1]));
    event.kind = found->kind;
    // The count includes the frame and the event name: "10 click 5 7" has 4 words, "10 close" has
    // 2. A point and a counted file both need 4.
    const size_t wanted = found->args == EventName::kNone    ? 2
                          : found->args == EventName::kKey   ? 3
                          : found->args == EventName::kFile  ? 3
                                                             : 4;
    if (parts.size() != wanted)
      return fail(std::string("wrong number of arguments for ") + found->name);
    switch (found->args) {
      case EventName::kKey:
        event.key = ParseKeyName(parts[2]);
        if (event.key == 0) return fail("unknown key " + Quoted(parts[2]));
        break;
      case EventName::kPoint: {
        int64_t x = 0, y = 0;
        // Checked before narrowing to int. Negative values are accepted, so a point may lie
        // outside the window.
        if (!ParseInt(parts[2], x) || !ParseInt(parts[3], y) || x < -100000 || x > 100000 ||
            y < -100000 || y > 100000)
          return fail("a point needs two whole numbers");
        event.x = static_cast<int>(x);
        event.y = static_cast<int>(y);
        break;
      }
      case EventName::kFile:
        event.file = parts[2];
        break;
      case EventName::kCountFile:
        // At least 1, which stands for the next picture shown; PendingShots counts down from it.
        if (!ParseInt(parts[2], event.count) || event.count < 1)
          return fail("shotnext needs a picture number from 1 on");
        event.file = parts[3];
        break;
      case EventName::kNone:
        break;
    }
    script.events.push_back(event);
  }
  return script;
}

}  // namespace kv
