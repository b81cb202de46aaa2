/*
 * Draws the panel onto the current draw target and settles some game state on the way: homework's
 * score, the time-out and the range of the lives. The blinking parts all take their phase from
 * PanelTicks, which moves on once per call, before anything is drawn. fm6 goes over the texts, the
 * clock bar and the hearts but under the bubbles and the keyboard hint, so the order of the draws
 * decides what stays visible.
 */
#include "game/status_panel.h"

#include <algorithm>

#include "game/decimal_text.h"
#include "game/items.h"
#include "game/level_clock.h"
#include "game/machinery.h"
#include "game/play_state.h"
#include "game/player.h"
#include "game/tick_counter.h"

namespace kv {

namespace {

void DrawClock(PlayState& game, Machinery& machine, int32_t shownTime, Bitmap& target) {
  AssetCatalogue& assets = machine.assets;
  // Multiplying first keeps the precision: 50 of 200 ticks give 50 * 57 / 200 = 14, where dividing
  // first would give 0.
  const int32_t width = TicksLeft(game) * kClockBarFullWidth / TicksAllowed(game);
  const DecimalText time(shownTime);
  // The bar shrinks from the left; below 10 pixels it blinks red, and at 0 one column stays.
  if (width >= 10) {
    FillBox(target, kClockBarRight - width, kClockBarTop, width, kClockBarHeight, 51);
    DrawTextCentred(assets.fnt6SGB, kTimeTextCentre.x, kTimeTextCentre.y, time.View(), target);
  } else {
    FillBox(target, kClockBarRight - width, kClockBarTop, width, kClockBarHeight,
            game.PanelTicks % 2 == 0 ? 4 : 1);
    DrawTextCentred(assets.fnt6SRB, kTimeTextCentre.x, kTimeTextCentre.y, time.View(), target);
  }
}

}  // namespace

void DrawStatusPanel(PlayState& game, Machinery& machine) {
  AssetCatalogue& assets = machine.assets;
  GameProgress& progress = game.progress;
  Bitmap& target = *machine.screen.DrawTarget;
  game.PanelTicks = AdvanceTick(game.PanelTicks);

  if (progress.Homework) {
    progress.Score = 0;
    DrawText(assets.fnt6SWBB, kScoreCorner.x, kScoreCorner.y, "homework", target);
  } else {
    assets.fnt6MWB.Glyphs.DrawMode = kDrawNormal;
    DrawText(assets.fnt6MWB, kScoreCorner.x, kScoreCorner.y, DecimalText(progress.Score).View(),
             target);
  }

  {
    // The level number blinks while the intro announces it.
    const bool dim = game.GameState == kStateLevelIntro && (game.PanelTicks / 3) % 2 == 0;
    // The division holds each look for three draws: ticks 6 to 8 are dithered, 9 to 11 normal.
    ScopedDrawMode mode(assets.fnt6SYB.Glyphs, dim ? kDrawDithered : kDrawNormal);
    DrawTextCentred(assets.fnt6SYB, kLevelTextCentre.x, kLevelTextCentre.y,
                    DecimalText(progress.Level).View(), target);
  }

  int32_t shownTime = ClockUnitsLeft(game);
  // Exactly 0 is not yet a time-out; below it TimeOut runs on every draw, before the bar is
  // measured.
  if (shownTime < 0) {
    TimeOut(game);
    shownTime = 0;
  }
  DrawClock(game, machine, shownTime, target);

  // Bounds the loop below: ten hearts reach from x 203 down to 59.
  progress.Lives = std::clamp(progress.Lives, 0, 10);
  // The hearts blink while the player falls.
  const bool solidHearts = game.player.Motion == kFalling && game.PanelTicks % 2 == 0;
  for (int i = 0; i < progress.Lives; ++i) {
    ScopedDrawMode mode(assets.heart, solidHearts ? kDrawNormal : kDrawDithered);
    const ScreenSpot corner = LivesHeartCorner(i);
    DrawSprite(assets.heart, kLivesHeartFrame, target, corner.x, corner.y);
  }

  DrawSprite(assets.fm6, 1, target, assets.fm6.OffsetX, assets.fm6.OffsetY);
  // Only the drawing stops at nine, not the count; sheet frames start at 1, hence i + 1.
  for (int i = 0; i < progress.Bubbles && i < 9; ++i) {
    const ScreenSpot corner = RescuedBubbleCorner(i);
    DrawSprite(assets.cbxxxs, i + 1, target, corner.x, corner.y);
  }
  if (progress.Bubbles == 0)
    DrawSprite(assets.fldKbrd2, 1, target, assets.fldKbrd2.OffsetX, assets.fldKbrd2.OffsetY);
}

}  // namespace kv
