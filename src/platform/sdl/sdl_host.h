#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sound_chunks.h"
#include "platform/sdl/window_presenter.h"

namespace kv {

class WindowEvents;

struct SdlHostOptions {
  int scale = 0;                           // 0: the largest that fits comfortably
  std::filesystem::path gameFolder = ".";  // whose machine facts bind the best-players file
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
  SystemFacts GetSystemFacts() override { return ReadLinuxSystemFacts(gameFolder_); }

 private:
  static SDL_HitTestResult HitTest(SDL_Window* window, const SDL_Point* point, void* data);
  void HandleEvent(const SDL_Event& event, WindowEvents& events);
  void ToggleFullscreen();
  void Present();
  double NowMs() const;

  bool videoReady_ = false;
  bool audioReady_ = false;
  bool terminated_ = false;
  bool shown_ = false;
  WindowHandle window_;
  WindowPresenter presenter_;
  SoundChunks chunks_;
  double lastPacedMs_ = -1e9;
  std::string error_;
  std::filesystem::path gameFolder_ = ".";
};

}  // namespace kv
