// The window's presentation through SDL's dummy video driver, whose window surface is plain
// memory: what a repaint writes there is what the display would get.
#include "platform/sdl/window_presenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/palette_conversion.h"
#include "platform/sdl/picture_layout.h"

namespace kv {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

TEST(PictureLayout, WholeZoomCentredWithBars) {
  const struct {
    int width, height, zoom, left, top, columns, rows;
  } cases[] = {
      {640, 400, 1, 0, 0, 640, 400},     {1280, 800, 2, 0, 0, 640, 400},
      {1920, 1200, 3, 0, 0, 640, 400},   {1920, 1080, 2, 320, 140, 640, 400},
      {1280, 1024, 2, 0, 112, 640, 400}, {1279, 1024, 1, 319, 312, 640, 400},
      {500, 300, 1, 0, 0, 500, 300},     {3840, 2160, 5, 320, 80, 640, 400},
  };
  for (const auto& c : cases) {
    const PictureLayout layout = LayoutPicture(kWidth, kHeight, c.width, c.height);
    EXPECT_EQ(layout.zoom, c.zoom) << c.width << "x" << c.height;
    EXPECT_EQ(layout.left, c.left) << c.width << "x" << c.height;
    EXPECT_EQ(layout.top, c.top) << c.width << "x" << c.height;
    EXPECT_EQ(layout.columns, c.columns) << c.width << "x" << c.height;
    EXPECT_EQ(layout.rows, c.rows) << c.width << "x" << c.height;
  }
}

class WindowPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, kWidth * 2, kHeight * 2, SDL_WINDOW_BORDERLESS);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    presenter_.Attach(window_, kWidth, kHeight);
    for (uint32_t i = 0; i < 256; ++i) palette_[i] = (i << 16) | ((255 - i) << 8) | (i ^ 0x5A);
    picture_.resize(static_cast<size_t>(kWidth) * kHeight);
    for (size_t i = 0; i < picture_.size(); ++i) picture_[i] = static_cast<uint8_t>(i * 7 % 253);
  }
  void TearDown() override {
    presenter_.Detach();
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  // The window surface's pixel at (x, y) as 0xRRGGBB.
  uint32_t At(int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    Uint8 r = 0, g = 0, b = 0;
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    SDL_GetRGB(reinterpret_cast<const uint32_t*>(row)[x], surface->format, &r, &g, &b);
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
  }
  // Whether the surface shows the picture at zoom, its top left at (left, top).
  void ExpectShows(const std::vector<uint8_t>& picture, int zoom, int left, int top) {
    for (int y = 0; y < kHeight * zoom; y += 3)
      for (int x = 0; x < kWidth * zoom; x += 5) {
        const uint8_t index = picture[static_cast<size_t>(y / zoom) * kWidth + x / zoom];
        ASSERT_EQ(At(left + x, top + y), palette_[index]) << x << "," << y;
      }
  }
  void Send(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window_);
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
  }
  SDL_Window* window_ = nullptr;
  WindowPresenter presenter_;
  uint32_t palette_[256];
  std::vector<uint8_t> picture_;
};

TEST_F(WindowPresenterTest, ARepaintShowsThePictureZoomedAndItsChanges) {
  presenter_.Show(picture_.data(), palette_);
  ExpectShows(picture_, 2, 0, 0);
  auto next = picture_;
  next[0] = 200;
  next[399 * kWidth + 639] = 201;
  presenter_.Show(next.data(), palette_);
  EXPECT_EQ(At(0, 0), palette_[200]);
  EXPECT_EQ(At(1, 1), palette_[200]);
  EXPECT_EQ(At(1279, 799), palette_[201]);
  ExpectShows(next, 2, 0, 0);
}

TEST_F(WindowPresenterTest, WhileMinimisedNothingIsConvertedAndTheLatestShowsOnReturn) {
  presenter_.Show(picture_.data(), palette_);
  Send(SDL_WINDOWEVENT_MINIMIZED);
  ASSERT_TRUE(presenter_.Minimised());
  auto next = picture_;
  for (size_t i = 0; i < next.size(); i += 11) next[i] = 250;
  presenter_.Show(next.data(), palette_);
  ExpectShows(picture_, 2, 0, 0);  // the surface still holds the old picture
  presenter_.Refresh();            // an expose while minimised changes nothing either
  ExpectShows(picture_, 2, 0, 0);
  Send(SDL_WINDOWEVENT_RESTORED);
  presenter_.Refresh();
  ExpectShows(next, 2, 0, 0);
}

// Fullscreen on a 1280 x 1024 display: zoom 2, centred between black bars; the mouse is mapped
// back to picture pixels, outside the picture on the bars.
TEST_F(WindowPresenterTest, ANewWindowSizeLetterboxesAndMapsTheMouse) {
  presenter_.Show(picture_.data(), palette_);
  SDL_SetWindowSize(window_, 1280, 1024);
  presenter_.Refresh();
  ExpectShows(picture_, 2, 0, 112);
  EXPECT_EQ(At(0, 0), 0u);
  EXPECT_EQ(At(1279, 111), 0u);
  EXPECT_EQ(At(640, 912), 0u);
  const struct {
    int x, y, px, py;
  } points[] = {{0, 112, 0, 0}, {1279, 911, 639, 399}, {640, 500, 320, 194}, {10, 0, 5, -56}};
  for (const auto& p : points) {
    const SDL_Point at = presenter_.ToPicture(p.x, p.y);
    EXPECT_EQ(at.x, p.px) << p.x << "," << p.y;
    EXPECT_EQ(at.y, p.py) << p.x << "," << p.y;
  }
  // Mouse events reach the game already mapped.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.windowID = SDL_GetWindowID(window_);
  click.button.x = 1250;
  click.button.y = 136;
  SDL_PushEvent(&click);
  SDL_Event seen{};
  ASSERT_EQ(SDL_PeepEvents(&seen, 1, SDL_GETEVENT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONDOWN), 1);
  EXPECT_EQ(seen.button.x, 625);
  EXPECT_EQ(seen.button.y, 12);
  // And back to the window: zoom 1 fills it again.
  SDL_SetWindowSize(window_, kWidth, kHeight);
  auto next = picture_;
  next[1000] = 1;
  presenter_.Show(next.data(), palette_);
  ExpectShows(next, 1, 0, 0);
}

}  // namespace
}  // namespace kv
