#include "platform/sdl/sdl_host.h"

#include <ctime>

#include "platform/frame_period.h"
#include "platform/screen_size.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/paced_repaint.h"
#include "platform/sdl/window_scale.h"
#include "platform/window_events.h"

namespace kv {

namespace {

constexpr int kWidth = kScreenWidth;
constexpr int kHeight = kScreenHeight;
constexpr int kVoice = 0;  // the one channel every sound plays on

}  // namespace

SdlHost::~SdlHost() {
  chunks_.Clear();
  if (audioReady_) Mix_CloseAudio();
  presenter_.Detach();
  window_.reset();
  if (videoReady_) SDL_Quit();
}

bool SdlHost::Open(const char* title, const SdlHostOptions& options) {
  gameFolder_ = options.gameFolder;
  // The picture goes straight into the window's own pixels, a rectangle at a time: no GPU, no
  // renderer. Without this hint SDL would back the window's pixels with a GL texture (without a
  // GPU, Mesa's JIT rasteriser alone took 55 MB and most of the waiting game's CPU).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 && SDL_Init(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  videoReady_ = true;
  int scale = options.scale;
  if (scale <= 0) {
    SDL_Rect usable{0, 0, kWidth, kHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, kWidth, kHeight};
    scale = ComfortableScale(usable.w, usable.h);
  }
  window_.reset(SDL_CreateWindow(
      title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * scale, kHeight * scale,
      SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    error_ = SDL_GetError();
    return false;
  }
  presenter_.Attach(window_.get(), kWidth, kHeight);
  // Without a hit test the window simply cannot be dragged; the game goes on.
  SDL_SetWindowHitTest(window_.get(), &SdlHost::HitTest, this);
  // No audio device: the game runs silent.
  audioReady_ =
      SDL_WasInit(SDL_INIT_AUDIO) != 0 &&
      Mix_OpenAudio(kVoiceFormat.sampleRate, AUDIO_S16SYS, kVoiceFormat.channels, 1024) == 0 &&
      Mix_AllocateChannels(1) >= 1;
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  if (audioReady_ && Mix_QuerySpec(&rate, &format, &channels) != 0)
    chunks_.SetVoiceFormat({rate, channels, SDL_AUDIO_BITSIZE(format) / 8});
  return true;
}

SDL_HitTestResult SdlHost::HitTest(SDL_Window* window, const SDL_Point* point, void* data) {
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) return SDL_HITTEST_NORMAL;
  const SDL_Point at = static_cast<SdlHost*>(data)->presenter_.ToPicture(point->x, point->y);
  return InDragArea(at.x, at.y) ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

double SdlHost::NowMs() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlHost::Present() { presenter_.Refresh(); }

void SdlHost::Repaint(const uint8_t* pixels, int width, int height, const uint32_t* palette,
                      bool paced) {
  if (!window_ || width != kWidth || height != kHeight) return;
  if (!shown_) {
    SDL_ShowWindow(window_.get());
    shown_ = true;
  }
  presenter_.Show(pixels, palette);
  if (paced) {
    // The window's pixels have no vsync: keep each paced picture up for one refresh.
    const double wait = PacingWaitMs(lastPacedMs_, NowMs());
    if (wait > 0) SDL_Delay(static_cast<Uint32>(wait + 0.5));
    lastPacedMs_ = NowMs();
  }
}

void SdlHost::Minimise() {
  if (window_) SDL_MinimizeWindow(window_.get());
}

void SdlHost::Sleep(int milliseconds) {
  if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

uint32_t SdlHost::ClockSeed() {
  return static_cast<uint32_t>(std::time(nullptr)) ^
         static_cast<uint32_t>(SDL_GetPerformanceCounter());
}

void SdlHost::PrepareSound(int id, const uint8_t* wave, size_t length) {
  if (audioReady_) chunks_.Prepare(id, wave, length);
}

void SdlHost::ForgetSounds() {
  StopSound();
  chunks_.Clear();
}

void SdlHost::StartSound(int id, bool loop) {
  if (!audioReady_) return;
  if (Mix_Chunk* chunk = chunks_.Chunk(id)) Mix_PlayChannel(kVoice, chunk, loop ? -1 : 0);
}

void SdlHost::StopSound() {
  if (audioReady_) Mix_HaltChannel(kVoice);
}

bool SdlHost::SoundPlaying() { return audioReady_ && Mix_Playing(kVoice) != 0; }

void SdlHost::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
  SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Present();
}

void SdlHost::HandleEvent(const SDL_Event& event, WindowEvents& events) {
  switch (event.type) {
    case SDL_QUIT:  // the window manager's close, or SIGINT/SIGTERM through SDL
      events.CloseRequested();
      break;
    case SDL_KEYDOWN: {
      if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
          (event.key.keysym.mod & KMOD_ALT)) {
        if (!event.key.repeat) ToggleFullscreen();
        break;
      }
      const int key = VirtualKeyFor(event.key.keysym.sym);
      if (key != 0) events.FormKeyDown(key);  // automatic repeats count as presses
      break;
    }
    case SDL_KEYUP: {
      const int key = VirtualKeyFor(event.key.keysym.sym);
      if (key != 0) events.FormKeyUp(key);
      break;
    }
    case SDL_MOUSEMOTION:
      events.ScreenMouseMove(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      events.ScreenMouseDown(event.button.x, event.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      events.ScreenMouseUp(event.button.x, event.button.y);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.AppDeactivate();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Present();
      break;
    default:
      break;
  }
}

void SdlHost::Run(WindowEvents& events) {
  // The next period starts when the frame has returned; frames and events share this thread.
  Uint32 nextFrame = SDL_GetTicks() + kFramePeriodMs;
  bool timerWasEnabled = false;
  while (!terminated_) {
    const bool timerEnabled = events.TimerEnabled();
    if (timerEnabled && !timerWasEnabled) nextFrame = SDL_GetTicks() + kFramePeriodMs;
    timerWasEnabled = timerEnabled;
    int timeout = 250;
    if (timerEnabled) {
      const Uint32 now = SDL_GetTicks();
      timeout = SDL_TICKS_PASSED(now, nextFrame) ? 0 : static_cast<int>(nextFrame - now);
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout)) {
      HandleEvent(event, events);
      while (!terminated_ && SDL_PollEvent(&event)) HandleEvent(event, events);
    }
    if (terminated_) break;
    if (events.TimerEnabled() && timerWasEnabled && SDL_TICKS_PASSED(SDL_GetTicks(), nextFrame)) {
      events.ThreadedTimer1Timer();
      nextFrame = SDL_GetTicks() + kFramePeriodMs;
    }
  }
}

}  // namespace kv
