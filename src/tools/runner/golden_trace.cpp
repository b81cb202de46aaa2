/*
 * Reduces a scripted run to comparable checkpoints and stores them as text. TraceRun hooks into
 * RunScript and records a state hash, a picture hash and a readable dump for chosen frames; the
 * state hash and the dump come from the same VisitPlayState walk with different visitors.
 * FormatGoldenFile and ParseGoldenFile carry the checkpoints to text and back, and
 * DescribeDifference compares two dumps token by token. Changing a hash, the visiting order or the
 * escaping makes previously stored files disagree with new runs.
 */
#include "tools/runner/golden_trace.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <utility>

#include "game/play_state_fields.h"
#include "platform/headless_host.h"

namespace kv {

namespace {

// 64-bit FNV-1a.
class Fnv {
 public:
  // Takes the value as eight bytes, lowest first, so the hash does not depend on the machine's
  // byte order.
  void Add(int64_t value) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
  }
  void Add(const std::string& text) {
    // The length goes in first so that neighbouring texts cannot run together: "ab", "c" and "a",
    // "bc" hash differently.
    Add(static_cast<int64_t>(text.size()));
    for (char c : text) Byte(static_cast<uint8_t>(c));
  }
  uint64_t Value() const { return hash_; }

 private:
  void Byte(uint8_t byte) {
    hash_ ^= byte;
    hash_ *= 0x100000001B3ull;
  }
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

// Zero padding keeps the text at the 16 digits ParseHex insists on: 255 becomes 00000000000000ff.
// The buffer's 17th byte is for the terminator.
std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// Hashes values only: renaming a field leaves the hash alone, while visiting the fields in another
// order changes it.
class HashVisitor {
 public:
  void Field(const std::string&, int64_t value) { fnv_.Add(value); }
  void Field(const std::string&, const std::string& text) { fnv_.Add(text); }
  void BeginBlock(const std::string&) {}
  void EndBlock() {}
  uint64_t Value() const { return fnv_.Value(); }

 private:
  Fnv fnv_;
};

// Text kept on one token: spaces, '%', '=' and unprintable bytes as %XX.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Tokens splits at whitespace and at the first '=', so neither may appear raw: "a b" becomes
    // "a%20b". A real '%' becomes "%25" and cannot be mistaken for the empty text.
    if (byte <= ' ' || byte >= 0x7F || c == '%' || c == '=') {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", byte);
      out += code;
    } else {
      out += c;
    }
  }
  return out.empty() ? "%" : out;  // a lone '%' stands for the empty text
}

// Writes a field outside a block as its own token and folds the fields inside a block into one
// hash token. There is a single block hash and name, so a block must end before the next begins.
class DumpVisitor {
 public:
  void Field(const std::string& name, int64_t value) {
    if (inBlock_)
      block_.Add(value);
    else
      Token(name, std::to_string(value));
  }
  void Field(const std::string& name, const std::string& text) {
    if (inBlock_)
      block_.Add(text);
    else
      Token(name, Escaped(text));
  }
  void BeginBlock(const std::string& name) {
    inBlock_ = true;
    blockName_ = name;
    block_ = Fnv();
  }
  void EndBlock() {
    inBlock_ = false;
    Token(blockName_, "#" + Hex(block_.Value()));
  }
  const std::string& Text() const { return text_; }

 private:
  void Token(const std::string& name, const std::string& value) {
    if (!text_.empty()) text_ += ' ';
    text_ += name + "=" + value;
  }
  std::string text_;
  bool inBlock_ = false;
  std::string blockName_;
  Fnv block_;
};

// The dump's tokens in order, as name and value.
std::vector<std::pair<std::string, std::string>> Tokens(const std::string& dump) {
  std::vector<std::pair<std::string, std::string>> tokens;
  std::istringstream in(dump);
  std::string token;
  while (in >> token) {
    const size_t equals = token.find('=');
    if (equals == std::string::npos)
      tokens.emplace_back(token, "");
    else
      tokens.emplace_back(token.substr(0, equals), token.substr(equals + 1));
  }
  return tokens;
}

bool ParseHex(const std::string& text, uint64_t& value) {
  // Sixteen digits fill the 64 bits exactly, so the loop below cannot overflow. Upper-case digits
  // are refused.
  if (text.size() != 16) return false;
  value = 0;
  for (char c : text) {
    int digit = 0;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else
      return false;
    value = value * 16 + static_cast<uint64_t>(digit);
  }
  return true;
}

}  // namespace

uint64_t PlayStateHash(const PlayState& game) {
  HashVisitor visitor;
  VisitPlayState(visitor, game);
  return visitor.Value();
}

std::string PlayStateDump(const PlayState& game) {
  DumpVisitor visitor;
  VisitPlayState(visitor, game);
  return visitor.Text();
}

// The pixel count is mixed into the starting value, but not the shape: a 2 x 3 and a 3 x 2 picture
// with the same pixels in order hash alike.
uint64_t PictureHash(std::span<const uint32_t> rgb) {
  // FNV-1a a pixel at a time rather than a byte at a time: a picture is 256 000 pixels.
  uint64_t hash = 0xCBF29CE484222325ull ^ rgb.size();
  for (uint32_t pixel : rgb) hash = (hash ^ pixel) * 0x100000001B3ull;
  return hash;
}

GoldenTrace TraceRun(RunOptions options, const ParsedScript& script, int64_t every) {
  GoldenTrace trace;
  // The last frame is known only when the run ends, after its host is gone: each frame's
  // state and picture are kept (cheap copies) and hashed only when checked.
  int64_t lastFrame = 0;
  PlayState lastGame;
  std::vector<uint32_t> lastPicture;
  // Replaces any callback the caller had set, in this function's own copy of the options. It
  // captures locals by reference, so it must not be called after TraceRun returns.
  options.afterFrame = [&](int64_t frame, const PlayState& game, const HeadlessHost& host) {
    if (every > 0 && frame % every == 0)
      trace.frames.push_back(
          {frame, PlayStateHash(game), PictureHash(host.VisibleRgb()), PlayStateDump(game)});
    lastFrame = frame;
    lastGame = game;
    lastPicture = host.VisibleRgb();
  };
  const RunResult result = RunScript(options, script);
  if (!result.ok) trace.error = result.error;
  // Adds the last frame unless it was just checked: with every = 50, a last frame of 120 is added
  // after 100, but a last frame of 100 is not added twice. With every at 0 or below, this is the
  // one frame recorded.
  if (lastFrame > 0 && (trace.frames.empty() || trace.frames.back().frame != lastFrame))
    trace.frames.push_back(
        {lastFrame, PlayStateHash(lastGame), PictureHash(lastPicture), PlayStateDump(lastGame)});
  return trace;
}

std::string FormatGoldenFile(const std::string& comment, const std::vector<GoldenFrame>& frames) {
  std::string text;
  std::istringstream lines(comment);
  for (std::string line; std::getline(lines, line);) text += "# " + line + "\n";
  for (const GoldenFrame& frame : frames)
    text += std::to_string(frame.frame) + " state=" + Hex(frame.stateHash) +
            " picture=" + Hex(frame.pictureHash) + " " + frame.dump + "\n";
  return text;
}

GoldenTrace ParseGoldenFile(std::istream& in) {
  GoldenTrace trace;
  std::string line;
  // Comment and blank lines are counted too, so the number in an error matches the line in the
  // file.
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    GoldenFrame frame;
    std::string state;
    std::string picture;
    fields >> frame.frame >> state >> picture;
    // The order matters: substr throws if the text is shorter than its start, so each prefix is
    // tested before it is cut off. Frame numbers must rise strictly; after 100, another 100 is
    // refused.
    if (!fields || state.rfind("state=", 0) != 0 || picture.rfind("picture=", 0) != 0 ||
        !ParseHex(state.substr(6), frame.stateHash) ||
        !ParseHex(picture.substr(8), frame.pictureHash) ||
        (!trace.frames.empty() && frame.frame <= trace.frames.back().frame)) {
      trace.error = "line " + std::to_string(number) + ": not FRAME state=HEX picture=HEX DUMP";
      // Frames read before the bad line stay in the trace, so a caller has to look at the error.
      return trace;
    }
    std::getline(fields >> std::ws, frame.dump);
    trace.frames.push_back(std::move(frame));
  }
  return trace;
}

std::string DescribeDifference(const GoldenFrame& recorded, const GoldenFrame& replayed) {
  std::string text;
  const auto before = Tokens(recorded.dump);
  const auto after = Tokens(replayed.dump);
  std::map<std::string, std::string> afterByName(after.begin(), after.end());
  std::map<std::string, std::string> beforeByName(before.begin(), before.end());
  for (const auto& [name, value] : before) {
    const auto found = afterByName.find(name);
    if (found == afterByName.end())
      text.append(name).append(": recorded ").append(value).append(", replayed none\n");
    else if (found->second != value)
      text.append(name)
          .append(": recorded ")
          .append(value)
          .append(", replayed ")
          .append(found->second)
          .append("\n");
  }
  for (const auto& [name, value] : after)
    if (!beforeByName.contains(name))
      text.append(name).append(": recorded none, replayed ").append(value).append("\n");
  // The dumps can agree while the hashes do not, for instance if a stored hash was edited; without
  // this line that mismatch would go unreported.
  if (text.empty() && recorded.stateHash != replayed.stateHash)
    text += "state: recorded #" + Hex(recorded.stateHash) + ", replayed #" +
            Hex(replayed.stateHash) + " (no dumped field differs)\n";
  if (recorded.pictureHash != replayed.pictureHash)
    text += "picture: recorded #" + Hex(recorded.pictureHash) + ", replayed #" +
            Hex(replayed.pictureHash) + "\n";
  return text;
}

}  // namespace kv
