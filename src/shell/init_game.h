#pragma once
#include <string>
#include <vector>

namespace kv {

struct Machinery;
struct PlayState;

// Start-up before the window exists: sound bank, pictures and fonts, the best players, the
// dissolve order. The generator is not seeded yet, so its draws here repeat in every run.
// Returns the files skipped, each with why: the sound bank when it was not loaded whole, then
// the pictures and fonts.
std::vector<std::string> InitialiseModules(PlayState& game, Machinery& machine);
// The game's initial set-up at window creation, after the generator has been seeded.
void InitGame(PlayState& game, Machinery& machine);

}  // namespace kv
