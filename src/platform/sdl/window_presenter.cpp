/*
 * Draws a palette picture into an SDL window's surface and turns mouse positions back into picture
 * pixels. Present carries a repaint through: Surface fetches the surface and its layout,
 * MapPalette puts the colours in the target's format, presented_ converts and lists the changed
 * rectangles, and those go to the display. Refresh covers the cases where the window needs pixels
 * but the game has drawn nothing new, working from the kept picture and colours. SDL holds a
 * pointer to this object from Attach to Detach through the event watch, so Detach has to run
 * before the window is destroyed.
 */
#include "platform/sdl/window_presenter.h"

#include <algorithm>
#include <cstring>

namespace kv {

WindowPresenter::~WindowPresenter() { Detach(); }

void WindowPresenter::Detach() {
  // SDL finds the watch by the function and data pointer together, so both must match those given
  // in Attach. The window surface belongs to SDL and is only forgotten here, while staging_ is
  // ours to free.
  if (window_) SDL_DelEventWatch(&WindowPresenter::Watch, this);
  window_ = nullptr;
  surface_ = nullptr;
  if (staging_) SDL_FreeSurface(staging_);
  staging_ = nullptr;
}

void WindowPresenter::Attach(SDL_Window* window, int width, int height) {
  // Attaching again without this would register the watch twice and convert mouse positions twice.
  Detach();
  window_ = window;
  width_ = width;
  height_ = height;
  surface_ = nullptr;
  presented_.Invalidate();
  // A watch sees each event as it is queued, before the game reads it: the place to move the
  // mouse's window coordinates into the picture's (as SDL's renderers do for their logical
  // size) and to follow the window's minimised state.
  SDL_AddEventWatch(&WindowPresenter::Watch, this);
}

// Rewrites the event in place, so the queue receives the converted position. SDL ignores what a
// watch returns; the 1 filters nothing.
int WindowPresenter::Watch(void* data, SDL_Event* event) {
  auto* self = static_cast<WindowPresenter*>(data);
  if (!self->window_) return 1;
  const Uint32 id = SDL_GetWindowID(self->window_);
  switch (event->type) {
    case SDL_MOUSEMOTION:
      if (event->motion.windowID == id) {
        const SDL_Point at = self->ToPicture(event->motion.x, event->motion.y);
        event->motion.x = at.x;
        event->motion.y = at.y;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event->button.windowID == id) {
        const SDL_Point at = self->ToPicture(event->button.x, event->button.y);
        event->button.x = at.x;
        event->button.y = at.y;
      }
      break;
    case SDL_WINDOWEVENT:
      if (event->window.windowID != id) break;
      if (event->window.event == SDL_WINDOWEVENT_MINIMIZED) self->minimised_ = true;
      if (event->window.event == SDL_WINDOWEVENT_RESTORED ||
          event->window.event == SDL_WINDOWEVENT_MAXIMIZED)
        self->minimised_ = false;
      break;
    default:
      break;
  }
  return 1;
}

SDL_Point WindowPresenter::ToPicture(int x, int y) const {
  int windowWidth = 0;
  int windowHeight = 0;
  if (window_) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  // Without a window or a usable size the point passes through unchanged, which also avoids
  // dividing by zero below.
  if (windowWidth <= 0 || windowHeight <= 0) return {x, y};
  // High-DPI: the surface may have more pixels than the window has points.
  const int pixelsWide = surface_ ? surfaceWidth_ : windowWidth;
  // With surface_ null, as after a scaling change, layout_ may be out of date, so a layout is
  // worked out from the window size instead.
  const int pixelsHigh = surface_ ? surfaceHeight_ : windowHeight;
  const PictureLayout layout =
      surface_ ? layout_ : LayoutPicture(width_, height_, pixelsWide, pixelsHigh, scaling_);
  // Window points become surface pixels first: x = 200 in a window 800 points wide with a 1600
  // pixel surface gives 400. The 64-bit product can't overflow.
  const int px = static_cast<int>(static_cast<int64_t>(x) * pixelsWide / windowWidth);
  const int py = static_cast<int>(static_cast<int64_t>(y) * pixelsHigh / windowHeight);
  const PicturePoint at = DisplayToPicture(layout, width_, height_, px, py);
  return {at.x, at.y};
}

SDL_Surface* WindowPresenter::Surface(bool& fresh) {
  fresh = false;
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return nullptr;
  // The size is compared as well as the pointer, because a new surface may reuse the old address.
  if (surface == surface_ && surface->w == surfaceWidth_ && surface->h == surfaceHeight_)
    return surface;
  fresh = true;
  surface_ = surface;
  surfaceWidth_ = surface->w;
  surfaceHeight_ = surface->h;
  layout_ = LayoutPicture(width_, height_, surface->w, surface->h, scaling_);
  if (staging_) SDL_FreeSurface(staging_);
  staging_ = nullptr;
  // The sharp scaling mixes 8-bit channels: any other 32-bit layout goes through the copy too.
  if (surface->format->BytesPerPixel != 4 ||
      SDL_PIXELLAYOUT(surface->format->format) != SDL_PACKEDLAYOUT_8888)
    staging_ =
        SDL_CreateRGBSurfaceWithFormat(0, surface->w, surface->h, 32, SDL_PIXELFORMAT_RGB888);
  // Conversion writes only inside the picture's layout, so the bars keep whatever is filled in
  // here. The copy needs black bars too, since Refresh blits it whole.
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (staging_) SDL_FillRect(staging_, nullptr, SDL_MapRGB(staging_->format, 0, 0, 0));
  presented_.Invalidate();
  return surface;
}

void WindowPresenter::KeepColours(const uint32_t* palette) {
  // Refresh passes colours_ itself. Returning early avoids copying the array onto itself and
  // leaves paletteTable_ at the caller's address.
  if (palette == colours_.data()) return;
  paletteTable_ = palette;
  std::copy(palette, palette + colours_.size(), colours_.begin());
}

void WindowPresenter::MapPalette(const uint32_t* palette, const SDL_Surface* target, bool fresh) {
  if (!fresh && palette == paletteTable_) return;
  KeepColours(palette);
  // Shifts and casts pick out the channels: 0xFF8000 gives red 0xFF, green 0x80 and blue 0x00.
  for (size_t i = 0; i < display_.size(); ++i)
    display_[i] = SDL_MapRGB(target->format, static_cast<Uint8>(colours_[i] >> 16),
                             static_cast<Uint8>(colours_[i] >> 8), static_cast<Uint8>(colours_[i]));
  presented_.SetPalette(display_);
}

PresentedPicture::Target WindowPresenter::Into(SDL_Surface* target) const {
  PresentedPicture::Target into;
  // SDL counts pitch in bytes, the conversion in 32-bit pixels. A pitch of 2560 bytes is 640
  // pixels, so a picture at top 10, left 20 starts at pixel 10 * 640 + 20 = 6420. Call this after
  // locking, as SDL may set the pixel pointer only then.
  into.pitch = target->pitch / 4;
  into.pixels = static_cast<uint32_t*>(target->pixels) + layout_.top * into.pitch + layout_.left;
  into.layout = layout_;
  return into;
}

void WindowPresenter::Present(const uint8_t* pixels, const uint32_t* palette, bool wholeWindow) {
  bool fresh = false;
  SDL_Surface* surface = Surface(fresh);
  if (!surface) return;
  SDL_Surface* target = staging_ ? staging_ : surface;
  // The colours must be in the target's format before Update converts with them; with a staging
  // copy that format differs from the window surface's.
  MapPalette(palette, target, fresh);
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  const std::vector<PixelRect>& changed = presented_.Update(pixels, width_, height_, Into(target));
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  rects_.clear();
  for (const PixelRect& rect : changed) {
    // DisplayRect counts from the scaled picture's corner, so the layout's offset is added to get
    // surface coordinates.
    const PixelRect shown = presented_.DisplayRect(rect);
    rects_.push_back({layout_.left + shown.x, layout_.top + shown.y, shown.width, shown.height});
  }
  if (staging_)
    for (SDL_Rect& rect : rects_) {
      // SDL_BlitSurface writes the clipped result into its destination rectangle. A copy keeps
      // rects_ intact for the update below.
      SDL_Rect to = rect;
      SDL_BlitSurface(staging_, &rect, surface, &to);
    }
  // A fresh surface has new bars outside the changed rectangles, so the whole window must go out.
  if (fresh || wholeWindow)
    SDL_UpdateWindowSurface(window_);
  else if (!rects_.empty())
    SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
}

void WindowPresenter::Show(const uint8_t* pixels, const uint32_t* palette) {
  if (!window_) return;
  if (minimised_) {
    // Nothing is seen: keep the picture for when the window is back, convert nothing.
    latest_.assign(pixels, pixels + static_cast<size_t>(width_) * static_cast<size_t>(height_));
    if (palette != paletteTable_) KeepColours(palette);
    pending_ = true;
    return;
  }
  // This picture replaces one saved while minimised; otherwise Refresh would bring the older one
  // back.
  pending_ = false;
  Present(pixels, palette, false);
}

void WindowPresenter::SetScaling(Scaling scaling) {
  if (scaling == scaling_) return;
  scaling_ = scaling;
  surface_ = nullptr;  // the next surface fetched gets the new layout and its bars
  Refresh();
}

void WindowPresenter::Refresh() {
  if (!window_ || minimised_) return;
  if (pending_) {
    pending_ = false;
    // The address of colours_ differs from paletteTable_, which makes MapPalette convert the
    // colours again. That is needed because Show, while minimised, updates the copy but not
    // display_.
    Present(latest_.data(), colours_.data(), true);
    return;
  }
  if (!presented_.HasPicture()) return;  // nothing to show yet
  bool fresh = false;
  SDL_Surface* surface = Surface(fresh);
  if (!surface) return;
  // A surface that isn't fresh still holds the picture and is simply presented again. A fresh one
  // is redrawn from what presented_ keeps, as no caller's pixels are at hand.
  if (fresh) {
    SDL_Surface* target = staging_ ? staging_ : surface;
    MapPalette(colours_.data(), target, true);
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
    presented_.Redraw(Into(target));
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (staging_) SDL_BlitSurface(staging_, nullptr, surface, nullptr);
  }
  SDL_UpdateWindowSurface(window_);
}

}  // namespace kv
