#pragma once
#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <vector>

#include "game/play_state.h"
#include "shell/record/script.h"
#include "tools/runner/runner.h"

namespace kv {

// One checked frame of a recorded run: hashes of the whole play state and of the picture shown
// after that many frames, and a compact dump of the state that names the fields that
// moved when the hash does.
struct GoldenFrame {
  int64_t frame = 0;
  uint64_t stateHash = 0;
  uint64_t pictureHash = 0;
  std::string dump;  // "Name=value" tokens; a table (maze layer, stars, keys...) as "Name=#hash"
  bool operator==(const GoldenFrame&) const = default;
};

uint64_t PlayStateHash(const PlayState& game);
std::string PlayStateDump(const PlayState& game);
uint64_t PictureHash(std::span<const uint32_t> rgb);

struct GoldenTrace {
  std::vector<GoldenFrame> frames;
  std::string error;  // the run's own error, empty when it completed
};

// Plays the script and checks every `every`-th frame and the last one.
GoldenTrace TraceRun(RunOptions options, const ParsedScript& script, int64_t every);

// The text file: '#' comment lines, then "FRAME state=HEX picture=HEX DUMP" a frame a line.
std::string FormatGoldenFile(const std::string& comment, const std::vector<GoldenFrame>& frames);
// The frames of such a file; the error names the first bad line.
GoldenTrace ParseGoldenFile(std::istream& in);

// What differs between a recorded and a replayed frame, one "Name: recorded A, replayed B" a
// line, the picture last.
std::string DescribeDifference(const GoldenFrame& recorded, const GoldenFrame& replayed);

}  // namespace kv
