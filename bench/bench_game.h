#pragma once
#include <filesystem>
#include <memory>

#include "game/machinery.h"
#include "game/play_state.h"
#include "platform/headless_host.h"
#include "shell/kv_form.h"

namespace kv {

// The game folder the build made (its DATA/), or KV_GAME_DIR when set.
std::filesystem::path BenchGameFolder();

// A game set up as a player's is: the window's form on a headless host, started through
// StartProgram from the real game folder. The host has no display, so no repaint waits.
class BenchGame {
 public:
  BenchGame();
  PlayState& Game() { return form_->Game(); }
  Machinery& Machine() { return form_->Machine(); }
  TKVForm& Form() { return *form_; }

  // The first key press, then one more: the start page, then the main menu.
  void OpenMenu();
  // A normal game on the given level, its intro already shown: the first frame of play next.
  void PlayLevel(int level);

 private:
  HeadlessHost host_;
  std::unique_ptr<TKVForm> form_;
};

}  // namespace kv
