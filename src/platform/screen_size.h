#pragma once

namespace kv {

// The game's picture in game pixels: every screen, every window zoom and every pointer position
// is in this size.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 400;

}  // namespace kv
