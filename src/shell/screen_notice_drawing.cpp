#include "shell/screen_notice_drawing.h"

#include "game/machinery.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_font.h"

namespace kv {

namespace {

// A strip of the darkest colour behind the text, so it reads over any screen.
constexpr int kStripMargin = 3;

}  // namespace

void DrawScreenNotice(Machinery& machine) {
  ScreenNotice& notice = machine.notice;
  if (notice.FramesLeft <= 0) return;
  --notice.FramesLeft;
  BitmapFont& font = machine.assets.fnt6SWB;
  Bitmap& target = *machine.screen.DrawTarget;
  const int height = font.Glyphs.FrameHeight + 2 * kStripMargin;
  const int top = target.Height() - height;
  FillBox(target, 0, top, target.Width(), height, 0);
  DrawTextCentred(font, target.Width() / 2, top + kStripMargin, notice.Text, target);
}

}  // namespace kv
