#include "bench_game.h"

#include <cstdlib>
#include <stdexcept>

#include "game/start_game.h"

namespace kv {

std::filesystem::path BenchGameFolder() {
  const char* folder = std::getenv("KV_GAME_DIR");
  return folder != nullptr && *folder != '\0' ? folder : KV_BENCH_GAME_DIR;
}

BenchGame::BenchGame() {
  const std::filesystem::path folder = BenchGameFolder();
  if (!std::filesystem::is_directory(folder / "DATA"))
    throw std::runtime_error("no DATA folder in " + folder.string() + "; build the game first");
  form_ = std::make_unique<TKVForm>(host_, folder);
  form_->StartProgram();
}

void BenchGame::OpenMenu() {
  form_->FormKeyDown(kKeySpace);  // starts the frames: the start page dissolves in
  form_->FormKeyDown(kKeySpace);
  form_->ThreadedTimer1Timer();  // any key on the start page: the menu
  form_->FormKeyUp(kKeySpace);
  Game().keys.ClearKeys();
  if (Game().GameState != kStateMenu) throw std::runtime_error("the menu did not open");
}

void BenchGame::PlayLevel(int level) {
  form_->FormKeyDown(kKeySpace);
  StartGameAt(Game(), Machine(), level, /*homework=*/false);
  Game().keys.ClearKeys();
  form_->ThreadedTimer1Timer();  // the level intro, whole
  if (Game().GameState != kStatePlay) throw std::runtime_error("the level did not start");
}

}  // namespace kv
