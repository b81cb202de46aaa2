#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/sdl_handles.h"

namespace kv {

class WindowEvents;

struct SdlHostOptions {
  int scale = 0;  // 0: the largest that fits comfortably
  bool fullscreen = false;
};

// The real window: a borderless 640 x 400 picture zoomed by an integer factor, the keyboard
// and mouse, the 55 ms frame timer and one SDL_mixer voice.
class SdlHost : public Host {
 public:
  SdlHost() = default;
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Opens the window (hidden until the first picture) and the audio; false with a message in
  // Error() when no window can be had.
  bool Open(const char* title, const SdlHostOptions& options);
  const std::string& Error() const { return error_; }
  // The window's picture for the desktop: pixels 0xAARRGGBB, rows top to bottom.
  void SetIcon(const uint32_t* pixels, int width, int height);
  // How the player leaves the window: fullscreen, and the zoom of the windowed picture.
  bool Fullscreen() const;
  int Zoom() const { return zoom_; }
  // Whether the player changed the zoom during the run.
  bool ZoomChanged() const { return zoomChanged_; }
  // Runs the event loop until the game terminates.
  void Run(WindowEvents& events);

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
  static SDL_HitTestResult HitTest(SDL_Window* window, const SDL_Point* point, void* data);
  void HandleEvent(const SDL_Event& event, WindowEvents& events);
  void ToggleFullscreen();
  void StepZoom(int step);
  void Present();
  double NowMs() const;

  bool videoReady_ = false;
  bool audioReady_ = false;
  bool terminated_ = false;
  bool shown_ = false;
  WindowHandle window_;
  RendererHandle renderer_;
  TextureHandle texture_;
  std::vector<uint32_t> converted_;
  std::vector<ChunkHandle> chunks_;
  double lastPacedMs_ = -1e9;
  std::string error_;
  int zoom_ = 1;
  bool zoomChanged_ = false;
  Gamepad gamepad_;
};

}  // namespace kv
