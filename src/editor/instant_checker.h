#pragma once
#include <filesystem>
#include <optional>

#include "editor/level_checker.h"
#include "editor/scratch_folder.h"

namespace kv {

// The check of a scripted editor (`korvane2-run --edit`): the search runs on the calling thread
// at the first question after the start, so the verdict is in at the same frame of a script on
// every machine, however long the search takes, and a replayed script shows the same pictures.
class InstantChecker final : public LevelChecker {
 public:
  explicit InstantChecker(std::filesystem::path gameFolder);

  void Start(const LevelPack& pack) override;
  std::optional<SolvedLevel> Poll() override;

 private:
  std::filesystem::path gameFolder_;
  ScratchFolder saves_;
  std::optional<LevelPack> waiting_;
};

}  // namespace kv
