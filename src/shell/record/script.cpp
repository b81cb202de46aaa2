/*
 * Reads a whole session script and formats single script lines, with one table of event names and
 * one of key names serving both directions. ParseScript goes line by line: it splits off the
 * comment, which may hold a check or the final state, and takes the rest as a seed, a table or an
 * event with its frame number. The first bad line ends the reading with an error. The Format
 * functions return lines without a newline; a check becomes readable again only behind the "# "
 * that InputRecorder::Comment puts before it.
 */
#include "shell/record/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/key_table.h"
#include "persist/best_players_file.h"

namespace kv {

namespace {

std::string Lower(std::string text) {
  // The character goes through unsigned char because std::tolower is undefined for negative
  // values, which a plain char above 127 may have.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A name from the script as an error shows it: quoted, and cut when it is longer than a line.
std::string Quoted(const std::string& name) {
  if (name.size() <= kMaxQuotedName) return "'" + name + "'";
  return "'" + name.substr(0, kMaxQuotedName) + "...'";
}

// True only when the whole text is one number that fits: "12a", "+5", an empty text and an
// overflow all fail.
bool ParseInt(const std::string& text, int64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

struct EventName {
  const char* name;
  ScriptEvent::Kind kind;
  // What follows the event's name: nothing, a key, x and y, a file, or a number and then a file.
  // ParseScript checks the argument count by it and FormatScriptEvent writes by it.
  enum Args { kNone, kKey, kPoint, kFile, kCountFile } args;
};

// Names are in lower case because ParseScript lowers the script's word and not these. Each name
// and each kind appears once, so a search in either direction has one answer; a new kind needs its
// row here to be written or read.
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

struct KeyNameEntry {
  const char* name;
  int code;
};

constexpr KeyNameEntry kKeyNames[] = {
    {"Left", kKeyLeft},           {"Right", kKeyRight},    {"Up", kKeyUp},
    {"Down", kKeyDown},           {"Space", kKeySpace},    {"Enter", kKeyEnter},
    {"Backspace", kKeyBackspace}, {"Escape", kKeyEscape},  {"PadA", kKeyPadA},
    {"PadB", kKeyPadB},           {"PadX", kKeyPadX},      {"PadY", kKeyPadY},
    {"PadStart", kKeyPadStart},   {"PadBack", kKeyPadBack}};

}  // namespace

// Tries the names, then a single letter or digit as that key, then a number as a key code; 0 means
// no such key. So "x" gives 88, "5" gives the digit's key 53, and "05" gives code 5.
int ParseKeyName(const std::string& name) {
  const std::string lower = Lower(name);
  for (const KeyNameEntry& entry : kKeyNames)
    if (lower == Lower(entry.name)) return entry.code;
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') return 'A' + (lower[0] - 'a');
  if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9') return lower[0];
  int64_t code = 0;
  if (ParseInt(name, code) && code >= 1 && code <= 255) return static_cast<int>(code);
  return 0;
}

std::string KeyName(int code) {
  for (const KeyNameEntry& entry : kKeyNames)
    if (code == entry.code) return entry.name;
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))
    return std::string(1, static_cast<char>(code));
  // A lone digit names the digit's key, so a code below 10 (Tab is 9) keeps a leading zero.
  return (code < 10 ? "0" : "") + std::to_string(code);
}

ParsedScript ParseScript(std::istream& in) {
  ParsedScript script;
  std::string text;
  int lineNumber = 0;
  int64_t lastFrame = 0;
  // Drops all that was read before the bad line, so a caller is left with the error and no half
  // script to run by mistake.
  auto fail = [&](const std::string& why) {
    script.error = "line " + std::to_string(lineNumber) + ": " + why;
    script.events.clear();
    script.seed.reset();
    script.table.reset();
    script.checks.clear();
    script.finalState.reset();
    return script;
  };
  while (std::getline(in, text)) {
    ++lineNumber;
    // A '#' starts a comment wherever it stands, even behind an event on the same line, so a file
    // name in a script cannot contain one.
    if (const auto hash = text.find('#'); hash != std::string::npos) {
      const std::string comment = text.substr(hash + 1);
      text.erase(hash);
      // rfind with position 0 tests for a prefix only. When several comments carry the mark, the
      // last one counts.
      if (comment.rfind(std::string(" ") + kFinalStateMark, 0) == 0) {
        script.finalState = comment.substr(1 + std::string(kFinalStateMark).size());
      } else if (comment.rfind(" check ", 0) == 0) {
        // " check " is 7 characters long: from " check 20 ab12" the words left are the frame "20"
        // and the digest "ab12".
        std::istringstream words(comment.substr(7));
        ScriptCheck check;
        check.line = lineNumber;
        std::string frame;
        // Any other comment that happens to begin with the word is only a comment.
        if ((words >> frame >> check.digest) && ParseInt(frame, check.frame) && check.frame >= 0 &&
            check.frame <= kMaxScriptFrame)
          script.checks.push_back(check);
      }
    }
    // Splitting at white space drops indentation and runs of blanks; it also means that a file
    // name cannot hold a space.
    std::istringstream words(text);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    // Blank lines and lines with nothing but a comment end here, though they have been counted for
    // the line numbers in errors.
    if (parts.empty()) continue;
    if (Lower(parts[0]) == "seed") {
      int64_t seed = 0;
      // The upper bound is the largest uint32_t, so the cast below loses nothing.
      if (parts.size() != 2 || !ParseInt(parts[1], seed) || seed < 0 || seed > 0xFFFFFFFFLL)
        return fail("seed takes a whole number from 0 to 4294967295");
      if (script.seed || !script.events.empty()) return fail("one seed, before the first event");
      script.seed = static_cast<uint32_t>(seed);
      continue;
    }
    if (Lower(parts[0]) == "table") {
      if (script.table || !script.events.empty()) return fail("one table, before the first event");
      std::vector<uint8_t> bytes;
      // A missing or surplus argument becomes an empty text, which the test below refuses like any
      // other bad table.
      const std::string hex = parts.size() == 2 ? parts[1] : std::string();
      // Two digits make a byte, hence the even length and the limit of twice the file's size. With
      // the digits checked here, std::stoi below cannot fail on them.
      if (hex != kDefaultTable &&
          (hex.empty() || hex.size() % 2 != 0 || hex.size() > 2 * kMaxBestPlayersFileBytes ||
           hex.find_first_not_of("0123456789abcdef") != std::string::npos))
        return fail("table takes \"defaults\" or the file's bytes in lower-case hexadecimal");
      // A table that is set but empty means the defaults were asked for; without a table line
      // script.table stays unset.
      if (hex == kDefaultTable) {
        script.table = std::move(bytes);
        continue;
      }
      for (size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
      script.table = std::move(bytes);
      continue;
    }
    ScriptEvent event;
    event.line = lineNumber;
    if (!ParseInt(parts[0], event.frame) || event.frame < 0 || event.frame > kMaxScriptFrame)
      return fail("the frame must be a whole number from 0 to " + std::to_string(kMaxScriptFrame));
    // Equal frames are allowed: several events may fall before the same frame, and they keep the
    // order of their lines.
    if (event.frame < lastFrame) return fail("frames must not go backwards");
    lastFrame = event.frame;
    if (parts.size() < 2) return fail("an event is missing");
    const EventName* found = nullptr;
    for (const EventName& candidate : kEvents)
      if (Lower(parts[1]) == candidate.name) found = &candidate;
    if (found == nullptr) return fail("unknown event " + Quoted(parts[1]));
    event.kind = found->kind;
    // The count takes in the frame and the event's name: "12 move 5 7" has 4 parts, "12 down Left"
    // has 3 and "12 close" has 2.
    const size_t wanted = found->args == EventName::kNone   ? 2
                          : found->args == EventName::kKey  ? 3
                          : found->args == EventName::kFile ? 3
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
        // Negative coordinates are accepted. The limits lie well within an int, so the casts below
        // keep the value.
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

std::string FormatScriptSeed(uint32_t seed) { return "seed " + std::to_string(seed); }

std::string FormatScriptTable(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) return std::string("table ") + kDefaultTable;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string line = "table ";
  // High half first, as ParseScript reads it back: the byte 175 becomes "af".
  for (uint8_t byte : bytes) {
    line += kDigits[byte >> 4];
    line += kDigits[byte & 0x0F];
  }
  return line;
}

std::string FormatScriptCheck(int64_t frame, const std::string& digest) {
  return "check " + std::to_string(frame) + " " + digest;
}

std::string FormatScriptEvent(const ScriptEvent& event) {
  // Finds the row by kind, the reverse of the search by name in ParseScript; its args decide which
  // fields of the event are written, and the others are ignored.
  const EventName* named = nullptr;
  for (const EventName& candidate : kEvents)
    if (candidate.kind == event.kind) named = &candidate;
  std::string line = std::to_string(event.frame) + " " + named->name;
  switch (named->args) {
    case EventName::kKey:
      return line + " " + KeyName(event.key);
    case EventName::kPoint:
      return line + " " + std::to_string(event.x) + " " + std::to_string(event.y);
    case EventName::kFile:
      return line + " " + event.file;
    case EventName::kCountFile:
      return line + " " + std::to_string(event.count) + " " + event.file;
    case EventName::kNone:
      break;
  }
  return line;
}

}  // namespace kv
