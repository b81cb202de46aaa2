#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "platform/real_clock_loop.h"
#include "platform/sdl/fade_out.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sound_chunks.h"
#include "platform/sdl/window_presenter.h"

namespace kv {

class WindowEvents;

struct SdlHostOptions {
  int scale = 0;  // 0: the largest that fits comfortably
  bool fullscreen = false;
  // A gamecontrollerdb.txt of the player's, teaching SDL pads it does not know (SDL itself
  // reads SDL_GAMECONTROLLERCONFIG); a missing or unreadable file teaches nothing.
  std::optional<std::filesystem::path> controllerMappings;
  Scaling scaling = Scaling::Fill;
};

// The real window: a borderless 640 x 400 picture zoomed by an integer factor (in fullscreen,
// filling the screen sharp, or at the largest whole zoom), the keyboard and mouse, the 55 ms
// frame timer and one SDL_mixer voice.
class SdlHost : public Host, private RealClockLoop {
 public:
  SdlHost() = default;
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Opens the window (hidden until the first picture) and the audio; false with a message in
  // Error() when no window can be had, also when there is no display to show one on.
  bool Open(const char* title, const SdlHostOptions& options);
  const std::string& Error() const { return error_; }
  // The window's picture for the desktop: pixels 0xAARRGGBB, rows top to bottom.
  void SetIcon(const uint32_t* pixels, int width, int height);
  // The zoom of the windowed picture, and whether the player changed it during the run.
  int Zoom() const { return zoom_; }
  bool ZoomChanged() const { return zoomChanged_; }
  // How the picture fills a screen larger than a whole zoom of it (Alt+S switches), and whether
  // the player switched it during the run.
  Scaling GetScaling() const { return presenter_.GetScaling(); }
  bool ScalingChanged() const { return scalingChanged_; }
  // What the player should know about how the window was opened (a zoom that did not fit), or
  // empty.
  const std::string& Notice() const { return notice_; }
  // Runs the event loop until the game terminates.
  void Run(WindowEvents& events) { RunFrames(events); }
  // Whether the window fills the screen (Alt+Enter toggles it).
  bool Fullscreen() const;

  void Repaint(const uint8_t* pixels, int width, int height, const uint32_t* palette,
               bool paced) override;
  void Minimise() override;
  void Terminate() override { terminated_ = true; }
  void Sleep(int milliseconds) override;
  uint32_t ClockSeed() override;

  void PrepareSound(int id, const uint8_t* wave, size_t length) override;
  void ForgetSounds() override;
  void StartSound(int id, bool loop) override;
  void StopSound() override;
  bool SoundPlaying() override;
  SystemFacts GetSystemFacts(const std::filesystem::path& folder) override {
    return ReadLinuxSystemFacts(folder);
  }

 private:
  // The one voice plays on one channel at a time; the others hold the fading tails of the
  // sounds it stopped or replaced, for a few milliseconds each.
  static constexpr int kChannels = 4;

  static SDL_HitTestResult HitTest(SDL_Window* window, const SDL_Point* point, void* data);
  void HandleEvent(const SDL_Event& event, WindowEvents& events);
  void ToggleFullscreen();
  void StepZoom(int step);
  void SwitchScaling();
  void Present();
  double NowMs() const;

  // The frame loop's clock and input: SDL's event queue, and the pad's repeats.
  double ClockMs() const override { return NowMs(); }
  bool Ended() const override { return terminated_; }
  void WaitForInput(int timeoutMs) override;
  void HandleInput(WindowEvents& events) override;
  int UntilOwnInputMs() override;
  void AfterInput(WindowEvents& events) override;

  bool videoReady_ = false;
  bool audioReady_ = false;
  bool terminated_ = false;
  bool shown_ = false;
  bool plateHeld_ = false;  // a press on the name plate in fullscreen, swallowed with its release
  // Where the pointer stood on the desktop when the window last changed size: until it moves
  // from there, the motions the window reports are the window's doing, not the player's.
  std::optional<SDL_Point> pointerAtResize_;
  WindowHandle window_;
  WindowPresenter presenter_;
  SoundChunks chunks_;
  int voice_ = -1;      // the channel of the sound playing now, -1 for none
  int lastVoice_ = -1;  // the channel last started
  // Each channel's fade-out, with the number of interleaved channels of a sample frame.
  std::array<std::pair<FadeOut, int>, kChannels> fades_{};
  double lastPacedMs_ = -1e9;
  std::string error_;
  std::string notice_;
  std::optional<uint32_t> clockSeed_;
  int zoom_ = 1;
  bool zoomChanged_ = false;
  bool scalingChanged_ = false;
  Gamepad gamepad_;
};

}  // namespace kv
