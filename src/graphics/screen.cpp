/*
 * Hands pictures to the host together with the palette.
 */
#include "graphics/screen.h"

#include "graphics/palette.h"
#include "platform/host.h"

namespace kv {

void ShowPicture(Screen& screen, const Bitmap& picture, bool paced) {
  // Counted even when there is no host to show it.
  ++screen.Repaints;
  if (screen.host != nullptr)
    screen.host->Repaint(picture.Pixels(), picture.Width(), picture.Height(), kPalette.data(),
                         paced);
}

void RepaintDrawTarget(Screen& screen, bool paced) {
  // While DrawTarget is the EffectBuffer nothing is shown or counted.
  if (screen.DrawTarget == &screen.ScreenBuffer) ShowPicture(screen, screen.ScreenBuffer, paced);
}

}  // namespace kv
