/*
 * Turns a solver's result into a fixed header followed by space-separated integers, and reads such
 * a line back. The fields carry no names: the writer and the reader agree only by their order, so
 * a field added, dropped or moved on one side must change on the other as well. The reader walks
 * the text with one cursor, and the first number that fails, or a value out of range, discards the
 * whole result.
 */
#include "solver/solved_level_text.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace kv {

namespace {

constexpr std::string_view kHeader = "kv-solved 1";
// More holds than any level's time allows (999 seconds at 55 ms a frame is about 18,000
// frames): a count beyond it is damage, not a walkthrough.
constexpr int64_t kMaxHolds = 100'000;

class Numbers {
 public:
  explicit Numbers(std::string_view text) : text_(text) {}

  // Skips spaces, then parses at the cursor; from_chars refuses a number too large for the type of
  // `value`. The number must end at a space or at the end of the text, so "12x" fails although 12
  // was parsed.
  template <typename T>
  bool Next(T& value) {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    const char* begin = text_.data() + at_;
    const char* end = text_.data() + text_.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop == begin) return false;
    at_ += static_cast<size_t>(stop - begin);
    return at_ == text_.size() || text_[at_] == ' ';
  }

  bool AtEnd() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    return at_ == text_.size();
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

void Append(std::string& line, int64_t value) {
  line += ' ';
  line += std::to_string(value);
}

}  // namespace

std::string WriteSolvedLevel(const SolvedLevel& solved) {
  const Walkthrough& way = solved.walkthrough;
  std::string line(kHeader);
  Append(line, way.found ? 1 : 0);
  Append(line, static_cast<int64_t>(way.stop));
  Append(line, way.completionFrame);
  Append(line, way.gameStateAfter);
  Append(line, way.levelAfter);
  Append(line, way.score);
  Append(line, way.lives);
  Append(line, way.situations);
  Append(line, solved.used.greed);
  Append(line, solved.used.keepCrumblingFloor ? 1 : 0);
  Append(line, solved.used.maxSituations);
  // Processor time in microseconds: whole numbers read back the same everywhere.
  Append(line, static_cast<int64_t>(solved.cpuSeconds * 1e6 + 0.5));
  // The count goes before the holds because the reader sizes its vector from it.
  Append(line, static_cast<int64_t>(way.holds.size()));
  for (const KeyHold& hold : way.holds) {
    Append(line, hold.frame);
    Append(line, hold.key);
  }
  return line;
}

std::optional<SolvedLevel> ReadSolvedLevel(std::string_view text) {
  if (text.substr(0, kHeader.size()) != kHeader) return std::nullopt;
  Numbers numbers(text.substr(kHeader.size()));
  SolvedLevel solved;
  Walkthrough& way = solved.walkthrough;
  int found = 0;
  int stop = 0;
  int keep = 0;
  int64_t micros = 0;
  int64_t holds = 0;
  if (!numbers.Next(found) || !numbers.Next(stop) || !numbers.Next(way.completionFrame) ||
      !numbers.Next(way.gameStateAfter) || !numbers.Next(way.levelAfter) ||
      !numbers.Next(way.score) || !numbers.Next(way.lives) || !numbers.Next(way.situations) ||
      !numbers.Next(solved.used.greed) || !numbers.Next(keep) ||
      !numbers.Next(solved.used.maxSituations) || !numbers.Next(micros) || !numbers.Next(holds))
    return std::nullopt;
  // Checked before anything is converted or allocated: `stop` must name a Stop value before the
  // cast, and a damaged count must not reach the resize below.
  if (found < 0 || found > 1 || keep < 0 || keep > 1 || micros < 0 || holds < 0 ||
      holds > kMaxHolds || stop < static_cast<int>(Walkthrough::Stop::kFound) ||
      stop > static_cast<int>(Walkthrough::Stop::kClock))
    return std::nullopt;
  way.found = found == 1;
  way.stop = static_cast<Walkthrough::Stop>(stop);
  solved.used.keepCrumblingFloor = keep == 1;
  // A cost of 1.2345678 seconds was written as 1234568 and comes back as 1.234568.
  solved.cpuSeconds = static_cast<double>(micros) / 1e6;
  way.holds.resize(static_cast<size_t>(holds));
  for (KeyHold& hold : way.holds)
    if (!numbers.Next(hold.frame) || !numbers.Next(hold.key)) return std::nullopt;
  // Numbers left over mean that the count and the holds disagree, so the line is refused; trailing
  // spaces are accepted.
  if (!numbers.AtEnd()) return std::nullopt;
  return solved;
}

}  // namespace kv
