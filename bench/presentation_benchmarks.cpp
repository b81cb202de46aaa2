// What the window does with each repaint: find what changed since the last picture and convert
// only that, scaled, into the display's pixels (whole zooms 1 to 3, and the sharp fills of
// 1366 x 768 and 1920 x 1080 screens). Timed on consecutive frames the game really
// drew, recorded first, so that only the presentation is in the figure.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "bench_game.h"
#include "game/level_clock.h"
#include "graphics/palette.h"
#include "platform/picture_layout.h"
#include "platform/presented_picture.h"
#include "shell/run_frame.h"

namespace kv {

namespace {

constexpr size_t kScreenBytes = static_cast<size_t>(kScreenWidth) * kScreenHeight;
constexpr int kRecordedFrames = 64;

// Consecutive pictures, then the same backwards: every step is one frame's change.
std::vector<std::vector<uint8_t>> Record(BenchGame& bench, int state) {
  PlayState& game = bench.Game();
  Machinery& machine = bench.Machine();
  std::vector<std::vector<uint8_t>> frames;
  for (int i = 0; i < kRecordedFrames; ++i) {
    if (TicksLeft(game) < 40) game.LevelTicks = 0;
    RunFrame(game, machine);
    if (game.GameState != state) break;
    const uint8_t* pixels = machine.screen.ScreenBuffer.Pixels();
    frames.emplace_back(pixels, pixels + kScreenBytes);
  }
  for (int i = static_cast<int>(frames.size()) - 2; i > 0; --i) frames.push_back(frames[i]);
  return frames;
}

void Present(benchmark::State& state, const std::vector<std::vector<uint8_t>>& frames) {
  if (frames.size() < 2) {
    state.SkipWithError("the screen was left while recording");
    return;
  }
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  std::vector<uint32_t> display(static_cast<size_t>(width) * static_cast<size_t>(height));
  PresentedPicture::DisplayPalette palette;
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = 0xFF000000u | kPalette[i];
  const PresentedPicture::Target target{
      display.data(), width,
      LayoutPicture(kScreenWidth, kScreenHeight, width, height, Scaling::Fill)};
  PresentedPicture presented;
  presented.SetPalette(palette);
  presented.Update(frames[0].data(), kScreenWidth, kScreenHeight, target);
  size_t next = 1;
  double rects = 0;
  double pixels = 0;
  for (auto _ : state) {
    const auto& shown = presented.Update(frames[next].data(), kScreenWidth, kScreenHeight, target);
    benchmark::DoNotOptimize(display.data());
    rects += static_cast<double>(shown.size());
    for (const PixelRect& r : shown) pixels += r.width * r.height;
    next = (next + 1) % frames.size();
  }
  state.counters["rects"] = benchmark::Counter(rects, benchmark::Counter::kAvgIterations);
  state.counters["presented%"] = benchmark::Counter(
      100 * pixels / static_cast<double>(kScreenBytes), benchmark::Counter::kAvgIterations);
}

void BM_PresentMenuFrame(benchmark::State& state) {
  BenchGame bench;
  bench.OpenMenu();
  Present(state, Record(bench, kStateMenu));
}
// Display sizes: whole zooms 1 to 3, then the fills of 1366 x 768 and 1920 x 1080.
void DisplaySizes(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"width", "height"});
  for (const auto& size : {std::pair{640, 400}, std::pair{1280, 800}, std::pair{1920, 1200},
                           std::pair{1229, 768}, std::pair{1728, 1080}})
    bench->Args({size.first, size.second});
}

BENCHMARK(BM_PresentMenuFrame)->Name("present_menu_frame")->Apply(DisplaySizes)->UseRealTime();

void BM_PresentPlayFrame(benchmark::State& state) {
  BenchGame bench;
  bench.PlayLevel(9);
  Present(state, Record(bench, kStatePlay));
}
BENCHMARK(BM_PresentPlayFrame)
    ->Name("present_play_frame_level9")
    ->Apply(DisplaySizes)
    ->UseRealTime();

}  // namespace

}  // namespace kv
