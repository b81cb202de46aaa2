#pragma once
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/picture_layout.h"
#include "platform/presented_picture.h"

namespace kv {

// Shows the game's picture in the window's own surface, centred, filling it (sharp) or zoomed
// by a whole number as the scaling says. Each repaint converts and hands to the display only the
// rectangles that changed since the last one; an unchanged picture presents nothing, and while the
// window is minimised nothing is converted or presented. Mouse events reach the game in picture
// pixels.
class WindowPresenter {
 public:
  WindowPresenter() = default;
  ~WindowPresenter();
  WindowPresenter(const WindowPresenter&) = delete;
  WindowPresenter& operator=(const WindowPresenter&) = delete;

  // Presents a width x height picture in window from now on.
  void Attach(SDL_Window* window, int width, int height);
  // Stops presenting (before the window goes).
  void Detach();
  // A repaint of the picture through its palette (0xRRGGBB).
  void Show(const uint8_t* pixels, const uint32_t* palette);
  // The window needs its whole picture again: exposed, resized, restored, fullscreen toggled.
  void Refresh();
  // How the picture meets a window larger than it from now on (the window shows it at once).
  void SetScaling(Scaling scaling);
  Scaling GetScaling() const { return scaling_; }
  // A point of the window, in window coordinates, as a picture pixel (outside the picture on
  // the bars of fullscreen).
  SDL_Point ToPicture(int x, int y) const;
  bool Minimised() const { return minimised_; }

 private:
  static int Watch(void* data, SDL_Event* event);
  // Fetches the window surface; fresh tells that it is a new one (a first picture, a new size),
  // which gets its layout and black bars and must be repainted whole.
  SDL_Surface* Surface(bool& fresh);
  // The palette (0xRRGGBB) in the format of the surface conversion writes to: once for each
  // palette table and each new surface.
  void MapPalette(const uint32_t* palette, const SDL_Surface* target, bool fresh);
  // Keeps a copy of a table's colours and its address (the copy itself changes nothing).
  void KeepColours(const uint32_t* palette);
  PresentedPicture::Target Into(SDL_Surface* target) const;
  // Brings the surface up to the picture and presents what changed, or the whole window.
  void Present(const uint8_t* pixels, const uint32_t* palette, bool wholeWindow);

  SDL_Window* window_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  SDL_Surface* surface_ = nullptr;
  int surfaceWidth_ = 0;
  int surfaceHeight_ = 0;
  // Where the conversion writes: the window surface itself when it has 32-bit pixels of 8-bit
  // channels, else a 32-bit copy blitted into it rectangle by rectangle.
  SDL_Surface* staging_ = nullptr;
  Scaling scaling_ = Scaling::Fill;
  PictureLayout layout_;
  // The palette table last converted, told apart by its address (a table keeps its colours while
  // it is passed), and a copy of its colours: a new surface, or the window seen again, converts
  // them again when the caller's table may be long gone. Then in the surface's format.
  const uint32_t* paletteTable_ = nullptr;
  std::array<uint32_t, 256> colours_{};
  PresentedPicture::DisplayPalette display_{};
  PresentedPicture presented_;
  std::vector<SDL_Rect> rects_;
  // While minimised: the latest picture, presented when the window is seen again.
  bool minimised_ = false;
  bool pending_ = false;
  std::vector<uint8_t> latest_;
};

}  // namespace kv
