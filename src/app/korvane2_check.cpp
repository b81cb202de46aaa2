// The page's level checker: a program of its own that runs in a Web Worker, so that the
// solver's search never holds up the page's drawing. The page posts a pack's text; the worker
// judges its first level as the solver judges a level of a pack and posts back the verdict line
// (check_worker.js).
#include <emscripten.h>

#include <memory>
#include <string>

#include "game/level_pack_file.h"
#include "solver/check_search.h"
#include "solver/solve_plan.h"
#include "solver/solved_level_text.h"

namespace {

// The pack the worker was given, and a folder of its own for the game the search plays in (no
// pictures or sounds: the search needs the rules only).
constexpr const char* kPackFile = "/check/pack.kvl";
constexpr const char* kGameFolder = "/check/game";

std::string verdict;

}  // namespace

// The verdict line for the pack in kPackFile, or "refused REASON" when it is no pack.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kv_check_pack() {
  std::string error;
  const std::shared_ptr<const kv::LevelPack> pack = kv::LoadLevelPackFile(kPackFile, error);
  if (!pack) {
    verdict = "refused " + error;
    return verdict.c_str();
  }
  verdict = kv::WriteSolvedLevel(kv::SolveLevel(kv::CheckSearch(kGameFolder, *pack, {})));
  return verdict.c_str();
}

int main() { return 0; }
