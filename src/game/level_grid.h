#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace kv {

constexpr int kGridSize = 10;

// Codes of one layer of a maze, indexed by row and column, both 1..10.
class Layer {
 public:
  int32_t& At(int column, int row) { return cells_[row - 1][column - 1]; }
  int32_t At(int column, int row) const { return cells_[row - 1][column - 1]; }
  void Fill(int32_t code) {
    for (auto& line : cells_) line.fill(code);
  }
  bool operator==(const Layer&) const = default;

 private:
  std::array<std::array<int32_t, kGridSize>, kGridSize> cells_{};
};

inline bool InsideGrid(int column, int row) {
  return column >= 1 && column <= kGridSize && row >= 1 && row <= kGridSize;
}

// The maze being played.
struct LevelGrid {
  Layer FloorLayer;
  Layer ItemLayer;
  std::string LevelName;
  int32_t FloorStyle = 0;
  int32_t TimeLimit = 0;  // in clock units of 20 ticks
  int32_t StartCol = 1;
  int32_t StartRow = 1;
  int32_t LevelCount = 11;
};

// The level just left, kept for the intro that slides it out of view.
struct OutgoingGrid {
  Layer FloorLayer;
  Layer ItemLayer;
  int32_t FloorStyle = 0;
};

}  // namespace kv
