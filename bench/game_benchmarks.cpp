// The game's costly moments, each timed on a game set up as a player's is. The headless host
// converts every picture through the palette as the window does, so a frame's figure includes
// its repaint's conversion; only the display's own upload and the pacing waits are left out.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench_game.h"
#include "game/level_clock.h"
#include "graphics/dissolve.h"
#include "graphics/palette.h"
#include "platform/palette_conversion.h"
#include "screens/menu.h"
#include "shell/run_frame.h"

namespace kv {

namespace {

constexpr size_t kScreenBytes = static_cast<size_t>(kScreenWidth) * kScreenHeight;
constexpr int kBusiestLevel = 9;

// The floor no drawing can beat: one copy of a whole screen.
void BM_ScreenMemcpy(benchmark::State& state) {
  std::vector<uint8_t> from(kScreenBytes, 7);
  std::vector<uint8_t> to(kScreenBytes, 0);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), kScreenBytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ScreenMemcpy)->Name("memcpy_screen")->UseRealTime();

// The loop every repaint runs before the picture reaches the display.
void BM_PaletteConversion(benchmark::State& state) {
  BenchGame bench;
  const Bitmap& picture = bench.Machine().screen.ScreenBuffer;  // the title picture
  std::vector<uint32_t> converted(kScreenBytes);
  for (auto _ : state) {
    ConvertThroughPalette(picture.Pixels(), kScreenBytes, kPalette.data(), 0xFF000000u,
                          converted.data());
    benchmark::DoNotOptimize(converted.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PaletteConversion)->Name("palette_conversion")->UseRealTime();

// A frame of play on the busiest level, the figure standing: the maze, the game's step, the
// panel and the repaint. The clock is wound back before it runs out, so play goes on.
void BM_PlayFrame(benchmark::State& state) {
  BenchGame bench;
  bench.PlayLevel(kBusiestLevel);
  PlayState& game = bench.Game();
  Machinery& machine = bench.Machine();
  for (auto _ : state) {
    if (TicksLeft(game) < 40) game.LevelTicks = 0;
    RunFrame(game, machine);
    if (game.GameState != kStatePlay) {
      state.SkipWithError("play ended during the measurement");
      break;
    }
  }
}
BENCHMARK(BM_PlayFrame)->Name("play_frame_level9")->UseRealTime();

// A menu frame with Crack Level highlighted: the chosen level is loaded and drawn off-screen
// and shown at a third of its size.
void BM_MenuCrackLevel(benchmark::State& state) {
  BenchGame bench;
  bench.OpenMenu();
  PlayState& game = bench.Game();
  Machinery& machine = bench.Machine();
  game.MenuSelection = kMenuCrackLevel;
  game.ChosenLevel = kBusiestLevel;
  for (auto _ : state) {
    RunFrame(game, machine);
    if (game.GameState != kStateMenu) {
      state.SkipWithError("the menu was left during the measurement");
      break;
    }
  }
}
BENCHMARK(BM_MenuCrackLevel)->Name("menu_frame_crack_level")->UseRealTime();

// The whole level intro into the busiest level: 89 pictures drawn and converted in one frame.
void BM_LevelIntro(benchmark::State& state) {
  BenchGame bench;
  bench.PlayLevel(kBusiestLevel);
  PlayState& game = bench.Game();
  Machinery& machine = bench.Machine();
  const int64_t before = machine.screen.Repaints;
  for (auto _ : state) {
    game.GameState = kStateLevelIntro;
    game.IntroOffset = 0;
    RunFrame(game, machine);
  }
  state.counters["pictures"] = benchmark::Counter(
      static_cast<double>(machine.screen.Repaints - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelIntro)->Name("level_intro")->UseRealTime();

// A whole dissolve of the hidden picture onto the screen, 16 pictures shown along the way.
void BM_Dissolve(benchmark::State& state) {
  BenchGame bench;
  bench.OpenMenu();
  Screen& screen = bench.Machine().screen;
  for (auto _ : state) DissolveToScreen(screen);
}
BENCHMARK(BM_Dissolve)->Name("dissolve")->UseRealTime();

// A frame of the pause over the busiest level: ten block swaps, the box and the repaint.
void BM_PauseFrame(benchmark::State& state) {
  BenchGame bench;
  bench.PlayLevel(kBusiestLevel);
  PlayState& game = bench.Game();
  Machinery& machine = bench.Machine();
  game.keys.SetKeyDown(kKeyP);
  RunFrame(game, machine);
  for (auto _ : state) {
    RunFrame(game, machine);
    if (!game.Paused) {
      state.SkipWithError("the pause ended during the measurement");
      break;
    }
  }
}
BENCHMARK(BM_PauseFrame)->Name("pause_frame")->UseRealTime();

// Program start to the first picture: the sound bank, the pictures and fonts, the best
// players, the dissolve order, the window's two pictures and the first repaint.
void BM_StartUp(benchmark::State& state) {
  for (auto _ : state) {
    auto bench = std::make_unique<BenchGame>();
    benchmark::DoNotOptimize(bench.get());
    state.PauseTiming();
    bench.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUp)->Name("start_up")->UseRealTime();

}  // namespace

}  // namespace kv
