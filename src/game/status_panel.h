#pragma once
#include "game/screen_spot.h"

namespace kv {

struct Machinery;
struct PlayState;

// The panel: score (or "homework"), level number, clock bar and time, hearts, rescued
// bubbles and the keyboard hint. Also keeps homework's score at 0, runs the time-out while
// the time is up and keeps Lives within 0..10.
void DrawStatusPanel(PlayState& game, Machinery& machine);

// Where the panel writes: the score (or "homework") from its corner, the level and the time
// centred on theirs.
inline constexpr ScreenSpot kScoreCorner = {15, 15};
inline constexpr ScreenSpot kLevelTextCentre = {71, 293};
inline constexpr ScreenSpot kTimeTextCentre = {71, 327};
// The clock bar: at most kClockBarFullWidth wide, it shrinks toward its right end.
inline constexpr int kClockBarRight = 154;
inline constexpr int kClockBarTop = 326;
inline constexpr int kClockBarHeight = 15;
inline constexpr int kClockBarFullWidth = 57;

// Heart.cnz frame of the lives row, and where its i-th heart (from 0) goes.
inline constexpr int kLivesHeartFrame = 7;
constexpr ScreenSpot LivesHeartCorner(int i) { return {203 - 16 * i, 361}; }
// Where the i-th rescued bubble (from 0) goes: seven on the lower tray, the last two above.
constexpr ScreenSpot RescuedBubbleCorner(int i) {
  return i < 7 ? ScreenSpot{590 - 30 * i, 325} : ScreenSpot{590 - 30 * (i - 7), 260};
}

}  // namespace kv
