// The window's presentation through SDL's dummy video driver, whose window surface is plain
// memory: what a repaint writes there is what the display would get.
#include "platform/sdl/window_presenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/palette_conversion.h"
#include "platform/picture_layout.h"
#include "platform/sharp_scaler.h"

namespace kv {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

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

// A 1366 x 768 screen filled: the picture 1229 x 768, sharp, between bars 68 pixels wide; the
// mouse lands on the picture pixel it points at. Whole instead: zoom 1 in the middle, every
// pixel as the runner draws it.
TEST_F(WindowPresenterTest, FillScalesSharpAndWholeKeepsTheZoomedPicture) {
  SDL_SetWindowSize(window_, 1366, 768);
  presenter_.Show(picture_.data(), palette_);
  ASSERT_EQ(presenter_.GetScaling(), Scaling::Fill);
  std::vector<uint32_t> want(static_cast<size_t>(1229) * 768);
  SharpScaler scaler;
  scaler.Prepare(kWidth, kHeight, 1229, 768);
  scaler.Convert(picture_.data(), {0, 0, kWidth, kHeight}, palette_, want.data(), 1229);
  for (int y = 0; y < 768; ++y) {
    EXPECT_EQ(At(67, y), 0u);
    EXPECT_EQ(At(68 + 1229, y), 0u);
    for (int x = 0; x < 1229; ++x)
      ASSERT_EQ(At(68 + x, y), want[static_cast<size_t>(y) * 1229 + x] & 0xFFFFFFu)
          << x << "," << y;
  }
  const struct {
    int x, y, px, py;
  } points[] = {{68, 0, 0, 0},
                {1296, 767, 639, 399},
                {67, 5, -1, 2},
                {1297, 5, 640, 2},
                {68 + 1117, 20, 581, 10},
                {68 + 1118, 20, 582, 10}};  // the minimise button begins
  for (const auto& p : points) {
    const SDL_Point at = presenter_.ToPicture(p.x, p.y);
    EXPECT_EQ(at.x, p.px) << p.x << "," << p.y;
    EXPECT_EQ(at.y, p.py) << p.x << "," << p.y;
  }
  presenter_.SetScaling(Scaling::Whole);
  ExpectShows(picture_, 1, 363, 184);
  EXPECT_EQ(At(362, 300), 0u);
  EXPECT_EQ(At(400, 183), 0u);
  EXPECT_EQ(presenter_.ToPicture(363, 184).x, 0);
  EXPECT_EQ(presenter_.ToPicture(1002, 583).y, 399);
  // A change after the switch is shown at the new scale.
  auto next = picture_;
  next[static_cast<size_t>(200) * kWidth + 320] = 7;
  presenter_.Show(next.data(), palette_);
  ExpectShows(next, 1, 363, 184);
}

}  // namespace
}  // namespace kv
