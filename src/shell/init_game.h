#pragma once

namespace kv {

struct GameContext;

// Start-up before the window exists: sound bank, pictures and fonts, the best players, the
// dissolve order. The generator is not seeded yet, so its draws here repeat in every run.
void InitialiseModules(GameContext& game);
// The game's initial set-up at window creation, after the generator has been seeded.
void InitGame(GameContext& game);

}  // namespace kv
