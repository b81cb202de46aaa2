/*
 * Parses the text of a level pack strictly, stopping at the first failure with a line, a column
 * and what was expected. SplitLines first checks the bytes of the whole text and keeps the lines
 * that carry something; Read then takes them one by one in the fixed order header, title, author,
 * levels. Value checks the keyword for Text, Name and Number, while Row handles the framed cells.
 * A failure travels up as false, with its details already in the shared error, and the half-filled
 * pack is dropped.
 */
#include "game/level_pack_reader.h"

#include <string_view>
#include <vector>

#include "game/cell_codes.h"
#include "game/level_pack_legend.h"
#include "graphics/bitmap_font.h"

namespace kv {

namespace {

// These lists appear in messages only; the characters accepted come from the legend's arrays, so a
// change there must be made here too.
constexpr std::string_view kFloorList = ". # ^ = @ ? * : - _ + E";
constexpr std::string_view kItemList = ". h k c b t g s";
constexpr std::string_view kNameCharacters = "letters, digits, spaces and . , @ _ *";

// The length of the UTF-8 sequence that starts at text[at], or 0 when it is not well formed
// (overlong forms, surrogates and code points past U+10FFFF included).
size_t SequenceLength(std::string_view text, size_t at) {
  // The caller must pass a place inside the text, since the lead byte is read unchecked.
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(at);
  if (lead < 0x80) return 1;
  size_t length = 0;
  // Narrowed below for four lead bytes. For example, 0xE0 needs a second byte from 0xA0, because
  // anything lower would be an overlong form of a code point below U+0800.
  uint8_t low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    // A second byte from 0xA0 after 0xED would encode a surrogate, U+D800 to U+DFFF.
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    // Covers 0x80 to 0xC1, continuation bytes and overlong two-byte leads, and everything from
    // 0xF5 up.
    return 0;
  }
  // Must come before the bytes after the lead are read: a sequence cut off by the line's end is
  // refused here.
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  return length;
}

// The character at a place, for a message: quoted when it prints, its number otherwise.
std::string Found(std::string_view text, size_t at) {
  if (at >= text.size()) return "the end of the line";
  const auto c = static_cast<uint8_t>(text[at]);
  if (c >= 0x21 && c < 0x7F) return "'" + std::string(1, static_cast<char>(c)) + "'";
  if (c == ' ') return "a space";
  // A character beyond ASCII is quoted with all its bytes, so that the message itself stays valid
  // UTF-8.
  const size_t length = SequenceLength(text, at);
  return "'" + std::string(text.substr(at, length == 0 ? 1 : length)) + "'";
}

// A line that carries something. The number counts the lines passed over too, so it matches what
// an editor shows; the text is a view into the caller's bytes, which must outlive the parse.
struct Line {
  int32_t number = 0;
  std::string_view text;
};

// Every failure sets the error once and returns false up the calls.
class PackReader {
 public:
  explicit PackReader(LevelPackError& error) : error_(error) {}

  bool Read(std::string_view text, LevelPack& pack) {
    std::vector<Line> lines;
    if (!SplitLines(text, lines)) return false;
    size_t next = 0;
    Line line;
    // Moves to the next kept line, or fails with what was expected there. Each call overwrites
    // line.
    const auto take = [&](const std::string& expected) {
      if (next < lines.size()) {
        line = lines[next++];
        return true;
      }
      const int32_t end = lines.empty() ? 1 : lines.back().number + 1;
      return Fail(end, 0, "the file ends where " + expected + " was expected");
    };
    if (!take("the header '" + std::string(kLevelPackHeader) + "'")) return false;
    if (line.text != kLevelPackHeader)
      return Fail(line, 0,
                  "expected the header '" + std::string(kLevelPackHeader) + "' as the first line");
    if (!take("'title' and the pack's title") ||
        !Text(line, "title", "the pack's title", pack.Title))
      return false;
    if (!take("'author' and the pack's author") ||
        !Text(line, "author", "the pack's author", pack.Author))
      return false;
    // The second condition forces one round even when no lines are left, so a pack without levels
    // fails in take instead of passing as empty.
    while (next < lines.size() || pack.Levels.empty()) {
      if (!take("'level' and the first level's name")) return false;
      // Tested after take, so that the error points at the line of the level that is too many.
      if (pack.Levels.size() == kMaxPackLevels)
        return Fail(line, 0, "a pack holds at most 99 levels; this is the 100th");
      PackLevel level;
      if (!Name(line, level.LevelName)) return false;
      // Kept because take overwrites line, and a missing start marker is known only after the
      // tenth row but is reported at the level's own line.
      const Line levelLine = line;
      const std::string which = "level " + std::to_string(pack.Levels.size() + 1);
      int32_t number = 0;
      if (!take("'style' of " + which) || !Number(line, "style", "the floor style", number))
        return false;
      // Number accepts digits alone, so no negative value can arrive and the upper bound is
      // enough. The 6 is the offset of the value after "style ", as 5 is after "time ".
      if (number > kMaxFloorStyle)
        return Fail(line, 6,
                    "a floor style from 0 to 5 was expected, not " + std::to_string(number));
      level.FloorStyle = number;
      if (!take("'time' of " + which) || !Number(line, "time", "the time limit", number))
        return false;
      if (number < kMinTimeLimit || number > kMaxTimeLimit)
        return Fail(line, 5,
                    "a time limit from 1 to 999 was expected, not " + std::to_string(number));
      level.TimeLimit = number;
      // Counted across all ten rows: Row refuses a second marker, and the test after the loop
      // refuses none.
      int32_t starts = 0;
      for (int row = 1; row <= kGridSize; ++row) {
        const std::string expected = "row " + std::to_string(row) + " of 10 of " + which;
        if (!take(expected) || !Row(line, expected, row, level, starts)) return false;
      }
      if (starts == 0)
        return Fail(levelLine, 0, which + " has no start marker 's'; a level has one");
      pack.Levels.push_back(std::move(level));
    }
    return true;
  }

 private:
  bool Fail(int32_t line, int32_t column, std::string message) {
    // Callers count columns from 0; the stored column counts from 1.
    error_ = {line, column + 1, std::move(message)};
    return false;
  }
  // At a byte of the line: its column counts the characters before it.
  bool Fail(const Line& line, size_t at, std::string message) {
    // UTF-8 continuation bytes are not counted. In a line of a two-byte character followed by a
    // tab, the tab is at byte 2 but is reported in column 2, not 3.
    int32_t column = 0;
    for (size_t i = 0; i < at && i < line.text.size(); ++i)
      if ((static_cast<uint8_t>(line.text[i]) & 0xC0) != 0x80) ++column;
    return Fail(line.number, column, std::move(message));
  }

  // The lines that carry something: line ends LF or CR LF, spaces at a line's end dropped,
  // blank lines and comments ('#' first) passed over. Every byte must be printable UTF-8.
  bool SplitLines(std::string_view text, std::vector<Line>& lines) {
    int32_t number = 0;
    size_t start = 0;
    // The mark is skipped before the first line is cut, so it neither spoils the header nor shifts
    // its columns.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") start = 3;  // a byte-order mark some editors write
    while (start < text.size()) {
      ++number;
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      std::string_view content = text.substr(start, end - start);
      start = end + 1;
      // Only one carriage return, directly before the line feed, belongs to the line end; any
      // other is refused below as a control character.
      if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
      while (!content.empty() && content.back() == ' ') content.remove_suffix(1);
      const Line line{number, content};
      // Comments are checked as well, since they are passed over only after this loop.
      for (size_t at = 0; at < content.size();) {
        const auto c = static_cast<uint8_t>(content[at]);
        if (c == '\t') return Fail(line, at, "a tab; cells and words are parted by spaces");
        if (c < 0x20 || c == 0x7F)
          return Fail(line, at, "a control character (" + std::to_string(c) + ") in the text");
        const size_t length = SequenceLength(content, at);
        if (length == 0) return Fail(line, at, "bytes that are not UTF-8 text");
        at += length;
      }
      // A row begins with its frame, so a '#' floor cell cannot make it a comment. Lines kept are
      // never empty, which lets Row look at the first character without a test.
      if (content.empty() || content.front() == '#') continue;
      lines.push_back(line);
    }
    return true;
  }

  // "KEYWORD VALUE": the value after one space, or a message naming what was expected.
  bool Value(const Line& line, std::string_view keyword, std::string_view what,
             std::string_view& value) {
    const std::string expected = "expected '" + std::string(keyword) + "' and " + std::string(what);
    if (line.text.substr(0, keyword.size()) != keyword)
      return Fail(line, 0, expected + ", found " + Found(line.text, 0));
    if (line.text.size() == keyword.size())
      return Fail(line, keyword.size(), expected + ", found the end of the line");
    // The keyword matched only as a prefix so far; this refuses a longer word such as "levels"
    // where "level" is expected.
    if (line.text[keyword.size()] != ' ')
      return Fail(line, keyword.size(),
                  expected + ", found " + Found(line.text, keyword.size()) + " after the word");
    value = line.text.substr(keyword.size() + 1);
    if (value.empty() || value.front() == ' ')
      return Fail(line, keyword.size() + 1, expected + " after one space");
    return true;
  }

  // The title or the author: the limit is on characters, not bytes, so sixty two-byte characters
  // pass although they take 120 bytes.
  bool Text(const Line& line, std::string_view keyword, std::string_view what, std::string& into) {
    std::string_view value;
    if (!Value(line, keyword, what, value)) return false;
    size_t characters = 0;
    for (size_t at = keyword.size() + 1; at < line.text.size(); ++at) {
      if ((static_cast<uint8_t>(line.text[at]) & 0xC0) == 0x80) continue;
      if (++characters > kMaxPackTextLength)
        return Fail(line, at, std::string(what) + " is longer than 60 characters");
    }
    into = std::string(value);
    return true;
  }

  // A level name, held to what the game can draw. Its length is counted in bytes, and the limit is
  // tested before the glyph, so the 25th byte is refused for length whatever it is.
  bool Name(const Line& line, std::string& into) {
    std::string_view name;
    if (!Value(line, "level", "the level's name", name)) return false;
    // Turns a place in the name into one in the line: "level Dawn" has 10 bytes, the name 4, so
    // the name starts at 6.
    const size_t first = line.text.size() - name.size();
    for (size_t i = 0; i < name.size(); ++i) {
      if (i == kMaxLevelNameLength)
        return Fail(line, first + i, "a level name is at most 24 characters long");
      // Frame 0 means that the fonts have no glyph for the character.
      if (FixedGlyphFrame(name[i]) == 0)
        return Fail(line, first + i,
                    "the game's fonts cannot draw " + Found(name, i) + "; a level name holds " +
                        std::string(kNameCharacters));
    }
    into = std::string(name);
    return true;
  }

  // Reads an unsigned number of up to four digits, so at most 9999 and no overflow; "120" builds
  // up as 1, 12, 120. Leading zeros count as digits. The caller checks the range.
  bool Number(const Line& line, std::string_view keyword, std::string_view what, int32_t& into) {
    std::string_view digits;
    if (!Value(line, keyword, what, digits)) return false;
    const size_t first = keyword.size() + 1;
    into = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
      if (digits[i] < '0' || digits[i] > '9')
        return Fail(line, first + i,
                    "expected " + std::string(what) + " as digits, found " + Found(digits, i));
      if (i == 4) return Fail(line, first + i, std::string(what) + " has too many digits");
      into = into * 10 + (digits[i] - '0');
    }
    return true;
  }

  // Walks one row with at as the next byte. Cell 1 takes bytes 1 and 2, a space byte 3, cell 2
  // bytes 4 and 5, and so on to cell 10 at 28 and 29, with the closing frame at 30: 31 bytes in
  // all.
  bool Row(const Line& line, const std::string& expected, int row, PackLevel& level,
           int32_t& starts) {
    const std::string_view text = line.text;
    if (text.front() != kRowFrame)
      return Fail(line, 0, "expected " + expected + ", begun by '|', found " + Found(text, 0));
    size_t at = 1;
    for (int column = 1; column <= kGridSize; ++column) {
      const std::string cell = "cell " + std::to_string(column);
      // The frame is no floor character, so without this test a short row would be reported as a
      // bad floor instead of by its number of cells.
      if (at < text.size() && text[at] == kRowFrame)
        return Fail(line, at,
                    "a row of " + std::to_string(column - 1) + " cells; a row holds 10 cells");
      const int32_t floor = at < text.size() ? CodeOfCharacter(kFloorCharacters, text[at]) : -1;
      if (floor < 0)
        return Fail(line, at,
                    "expected the floor of " + cell + ", one of " + std::string(kFloorList) +
                        ", found " + Found(text, at));
      ++at;
      const int32_t item = at < text.size() ? CodeOfCharacter(kItemCharacters, text[at]) : -1;
      if (item < 0)
        return Fail(line, at,
                    "expected the item of " + cell + ", one of " + std::string(kItemList) +
                        ", found " + Found(text, at));
      // The count goes up only for a start marker, because the first half of the condition guards
      // the increment.
      if (item == kStartMarker && ++starts > 1)
        return Fail(line, at, "a second start marker 's'; a level has one");
      // The figure must appear on floor it can stand on: a hole or a key gap drops it at once,
      // and on the exit the level would be over before it began.
      if (item == kStartMarker && (floor == kHole || floor == kKeyGap || floor == kExit))
        return Fail(line, at - 1,
                    "the start marker stands on " + Found(text, at - 1) +
                        "; a level starts on floor the figure can stand on");
      level.FloorLayer.At(column, row) = floor;
      level.ItemLayer.At(column, row) = item;
      ++at;
      // No space follows the tenth cell; the closing frame must come next.
      if (column == kGridSize) break;
      if (at < text.size() && text[at] == kRowFrame)
        return Fail(line, at,
                    "a row of " + std::to_string(column) + " cells; a row holds 10 cells");
      if (at >= text.size() || text[at] != ' ')
        return Fail(line, at, "expected one space after " + cell + ", found " + Found(text, at));
      ++at;
    }
    if (at >= text.size() || text[at] != kRowFrame)
      return Fail(line, at,
                  "expected '|' to end the row after its 10 cells, found " + Found(text, at));
    if (at + 1 != text.size())
      return Fail(line, at + 1,
                  "expected the end of the line after the row, found " + Found(text, at + 1));
    return true;
  }

  LevelPackError& error_;
};

}  // namespace

// The text is viewed in place, but names and titles are copied into the pack, so the result does
// not depend on the bytes afterwards. The pack is set only when the whole text was accepted;
// otherwise error says why.
LevelPackReading ReadLevelPack(std::span<const uint8_t> bytes) {
  LevelPackReading reading;
  if (bytes.size() > kMaxLevelPackBytes) {
    reading.error = {1, 1,
                     "the file holds " + std::to_string(bytes.size()) +
                         " bytes; a level pack holds at most 1048576 (1 MB)"};
    return reading;
  }
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  LevelPack pack;
  if (PackReader(reading.error).Read(text, pack)) reading.pack = std::move(pack);
  return reading;
}

std::string DescribeLevelPackError(const LevelPackError& error) {
  return "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " +
         error.message;
}

}  // namespace kv
