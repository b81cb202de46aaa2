/*
 * Prints a walkthrough as script text: header lines starting with #, then a down line and an up
 * line for each hold, in the order of the holds. The header repeats the search's own options so
 * that both commands can be run again as printed. The key lines can also be written without it.
 */
#include "solver/walkthrough_script.h"

#include "base/key_table.h"

namespace kv {

namespace {

const char* KeyName(int key) {
  switch (key) {
    case kKeyLeft:
      return "Left";
    case kKeyRight:
      return "Right";
    case kKeyUp:
      return "Up";
    // Any key but the three above comes out as Down, so holds must carry direction keys only.
    default:
      return "Down";
  }
}

}  // namespace

void WriteWalkthroughScript(std::ostream& out, const SearchOptions& options,
                            const Walkthrough& walkthrough, const std::string& levelsFile) {
  const int32_t level = options.level;
  const std::string levels = levelsFile.empty() ? "" : "--levels " + levelsFile + " ";
  out << "# Level " << level << ", \"" << walkthrough.levelName << "\": a walkthrough found by\n"
      << "#   korvane2-solve " << levels << "--level " << level << " --seed " << options.seed;
  if (options.greed != 0) out << " --greed " << options.greed;
  if (options.keepCrumblingFloor) out << " --keep-crumbling-floor";
  out << "\n# Run: korvane2-run " << levels << "--start-level " << level << " --seed "
      << options.seed << " SCRIPT\n"
      << "# expect GameState " << walkthrough.gameStateAfter << " Level " << walkthrough.levelAfter
      << " Score " << walkthrough.score << " Lives " << walkthrough.lives << "\n";
  WriteWalkthroughHolds(out, walkthrough);
}

void WriteWalkthroughHolds(std::ostream& out, const Walkthrough& walkthrough) {
  const auto& holds = walkthrough.holds;
  for (size_t i = 0; i < holds.size(); ++i) {
    const bool last = i + 1 == holds.size();
    // Script frames are one less than hold frames: a hold in frame 10 gives "9 down" and "10 up".
    // If it is the last and the level completes in frame 25, its up line says 24.
    out << holds[i].frame - 1 << " down " << KeyName(holds[i].key) << "\n";
    out << (last ? walkthrough.completionFrame - 1 : holds[i].frame) << " up "
        << KeyName(holds[i].key) << "\n";
  }
}

}  // namespace kv
