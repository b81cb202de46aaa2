#include "platform/sdl/sdl_host.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/input_event.h"
#include "platform/screen_size.h"
#include "platform/sdl/fade_out.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/paced_repaint.h"
#include "platform/sdl/window_scale.h"
#include "platform/window_events.h"

namespace kv {

namespace {

constexpr int kWidth = kScreenWidth;
constexpr int kHeight = kScreenHeight;
// A tail is halted a while after its fade has ended (at the latest one mixing period later).
constexpr int kTailMs = 80;
// With no frame due, the loop still looks round four times a second.
constexpr int kIdleWaitMs = 250;

// SDL_mixer's effect hook: fades the channel's own samples before they are mixed.
void FadeEffect(int, void* stream, int length, void* fade) {
  auto* state = static_cast<std::pair<FadeOut, int>*>(fade);
  const int channels = state->second;
  ApplyFadeOut(state->first, static_cast<int16_t*>(stream),
               length / static_cast<int>(sizeof(int16_t)) / channels, channels);
}

// Without a display SDL settles for a video driver that shows nothing, and the game would run
// on unseen for ever. Such a driver serves only when it is asked for by name (SDL_VIDEODRIVER),
// as the tests ask for the dummy one.
bool InvisibleDriverNotAskedFor(const char* driver) {
  if (driver == nullptr) return false;
  if (std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0) return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked == nullptr || std::strstr(asked, driver) == nullptr;
}

}  // namespace

SdlHost::~SdlHost() {
  chunks_.Clear();
  if (audioReady_) Mix_CloseAudio();
  presenter_.Detach();
  window_.reset();
  if (videoReady_) SDL_Quit();
}

bool SdlHost::Open(const char* title, const SdlHostOptions& options) {
  // The picture goes straight into the window's own pixels, a rectangle at a time: no GPU, no
  // renderer. Without this hint SDL would back the window's pixels with a GL texture (without a
  // GPU, Mesa's JIT rasteriser alone took 55 MB and most of the waiting game's CPU).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0 && SDL_Init(SDL_INIT_VIDEO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  videoReady_ = true;
  // Without controller support the keyboard and mouse still play.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0 && options.controllerMappings)
    SDL_GameControllerAddMappingsFromFile(options.controllerMappings->c_str());
  if (const char* driver = SDL_GetCurrentVideoDriver(); InvisibleDriverNotAskedFor(driver)) {
    error_ = std::string("no display to show it on (SDL offers only its invisible \"") + driver +
             "\" video driver; is DISPLAY or WAYLAND_DISPLAY set?)";
    return false;
  }
  SDL_Rect usable{0, 0, kWidth, kHeight};
  const bool usableKnown = SDL_GetDisplayUsableBounds(0, &usable) == 0;
  int scale = options.scale;
  if (scale <= 0) {
    scale = usableKnown ? ComfortableScale(usable.w, usable.h) : 1;
  } else if (usableKnown && scale > FittingScale(usable.w, usable.h)) {
    // A window larger than the screen would hide its caption strip, and with it the buttons.
    const int fitting = FittingScale(usable.w, usable.h);
    notice_ = "--scale " + std::to_string(scale) + " does not fit the screen's usable " +
              std::to_string(usable.w) + " x " + std::to_string(usable.h) + " pixels; using " +
              std::to_string(fitting);
    scale = fitting;
  }
  window_.reset(SDL_CreateWindow(
      title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth * scale, kHeight * scale,
      SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
          (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0)));
  if (!window_) {
    error_ = SDL_GetError();
    return false;
  }
  zoom_ = scale;
  presenter_.Attach(window_.get(), kWidth, kHeight);
  presenter_.SetScaling(options.scaling);
  // Without a hit test the window simply cannot be dragged; the game goes on.
  SDL_SetWindowHitTest(window_.get(), &SdlHost::HitTest, this);
  // No audio device: the game runs silent.
  audioReady_ =
      SDL_WasInit(SDL_INIT_AUDIO) != 0 &&
      Mix_OpenAudio(kVoiceFormat.sampleRate, AUDIO_S16SYS, kVoiceFormat.channels, 1024) == 0 &&
      Mix_AllocateChannels(kChannels) >= kChannels;
  if (audioReady_) {
    int frequency = kVoiceFormat.sampleRate;
    Uint16 format = AUDIO_S16SYS;
    int channels = kVoiceFormat.channels;
    // The mixer keeps 16-bit samples (it was not allowed another format); rate and channels may
    // be the device's own, and the waves are checked and converted for those.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS) {
      Mix_CloseAudio();
      audioReady_ = false;
    } else {
      chunks_.SetVoiceFormat({frequency, channels, SDL_AUDIO_BITSIZE(format) / 8});
      for (auto& fade : fades_) fade = {{frequency * kFadeOutMs / 1000, 0}, channels};
    }
  }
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
    if (wait > 0) SDL_Delay(static_cast<Uint32>(std::lround(wait)));
    lastPacedMs_ = NowMs();
  }
}

void SdlHost::SetIcon(const uint32_t* pixels, int width, int height) {
  if (!window_ || width <= 0 || height <= 0) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint32_t*>(pixels), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (icon == nullptr) return;  // the desktop's default icon stays
  SDL_SetWindowIcon(window_.get(), icon);
  SDL_FreeSurface(icon);
}

bool SdlHost::Fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlHost::Minimise() {
  if (window_) SDL_MinimizeWindow(window_.get());
}

void SdlHost::Sleep(int milliseconds) {
  if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

// One seed a window, drawn from the clock the first time the game asks: a recorded game names
// the seed its play started from.
uint32_t SdlHost::ClockSeed() {
  if (!clockSeed_)
    clockSeed_ = static_cast<uint32_t>(std::time(nullptr)) ^
                 static_cast<uint32_t>(SDL_GetPerformanceCounter());
  return *clockSeed_;
}

void SdlHost::PrepareSound(int id, const uint8_t* wave, size_t length) {
  if (audioReady_) chunks_.Prepare(id, wave, length);
}

void SdlHost::ForgetSounds() {
  if (audioReady_) {
    // The last sound fades too, rather than clicking as the program ends; then the tails go,
    // which play from the sounds' memory.
    const bool sounding = SoundPlaying();
    StopSound();
    if (sounding) SDL_Delay(kTailMs);
    Mix_HaltChannel(-1);
  }
  voice_ = -1;
  chunks_.Clear();
}

void SdlHost::StartSound(int id, bool loop) {
  if (!audioReady_) return;
  Mix_Chunk* chunk = chunks_.Chunk(id);
  if (!chunk) return;
  StopSound();
  // A free channel; with every one still holding a tail, the next after the last voice.
  int channel = -1;
  for (int c = 0; c < kChannels && channel < 0; ++c)
    if (Mix_Playing(c) == 0) channel = c;
  if (channel < 0) {
    channel = (lastVoice_ + 1) % kChannels;
    Mix_HaltChannel(channel);
  }
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return;
  voice_ = lastVoice_ = channel;
}

// The voice falls silent at once for the game (it may start another sound); its sound fades out.
void SdlHost::StopSound() {
  if (!audioReady_ || voice_ < 0) return;
  const int channel = voice_;
  voice_ = -1;
  if (Mix_Playing(channel) == 0) return;
  auto& fade = fades_[static_cast<size_t>(channel)];
  fade.first.doneFrames = 0;
  if (Mix_RegisterEffect(channel, &FadeEffect, nullptr, &fade) == 0 ||
      Mix_ExpireChannel(channel, kTailMs) == 0)
    Mix_HaltChannel(channel);
}

bool SdlHost::SoundPlaying() { return audioReady_ && voice_ >= 0 && Mix_Playing(voice_) != 0; }

void SdlHost::ToggleFullscreen() {
  SDL_SetWindowFullscreen(window_.get(), Fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Present();
}

void SdlHost::StepZoom(int step) {
  if (Fullscreen()) return;  // fullscreen fills the screen whatever the zoom
  SDL_Rect usable{0, 0, kWidth, kHeight};
  const int display = SDL_GetWindowDisplayIndex(window_.get());
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0)
    usable = {0, 0, kWidth * zoom_, kHeight * zoom_};
  const int zoom = SteppedZoom(zoom_, step, usable.w, usable.h);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  zoomChanged_ = true;
  SDL_SetWindowSize(window_.get(), kWidth * zoom_, kHeight * zoom_);
  SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(display < 0 ? 0 : display));
  Present();
}

void SdlHost::SwitchScaling() {
  presenter_.SetScaling(presenter_.GetScaling() == Scaling::Fill ? Scaling::Whole : Scaling::Fill);
  scalingChanged_ = true;
}

void SdlHost::HandleEvent(const SDL_Event& event, WindowEvents& events) {
  if (gamepad_.Handle(event, events)) return;
  switch (event.type) {
    case SDL_QUIT:  // the window manager's close, or SIGINT/SIGTERM through SDL
      Deliver({InputEvent::Kind::kClose}, events);
      break;
    case SDL_KEYDOWN: {
      // Alt+Enter is the window's: it toggles fullscreen and is no key of the game's (the Alt
      // key, a modifier, never reaches it either).
      if ((event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
          (event.key.keysym.mod & KMOD_ALT)) {
        if (!event.key.repeat) ToggleFullscreen();
        break;
      }
      // Alt with Plus or Minus zooms the window; like Alt+Enter, the game never sees them.
      if (event.key.keysym.mod & KMOD_ALT) {
        const SDL_Keycode sym = event.key.keysym.sym;
        const int step = sym == SDLK_PLUS || sym == SDLK_EQUALS || sym == SDLK_KP_PLUS ? 1
                         : sym == SDLK_MINUS || sym == SDLK_KP_MINUS                   ? -1
                                                                                       : 0;
        if (step != 0) {
          StepZoom(step);
          break;
        }
        // Alt+S: the picture fills the screen, sharp, or keeps whole zooms.
        if (sym == SDLK_s) {
          if (!event.key.repeat) SwitchScaling();
          break;
        }
      }
      const int key = VirtualKeyFor(event.key.keysym);
      // Automatic repeats count as presses.
      if (key != 0) Deliver({InputEvent::Kind::kKeyDown, key}, events);
      break;
    }
    case SDL_KEYUP: {
      const int key = VirtualKeyFor(event.key.keysym);
      if (key != 0) Deliver({InputEvent::Kind::kKeyUp, key}, events);
      break;
    }
    case SDL_DROPFILE:
      if (event.drop.file != nullptr) {
        const std::string path = event.drop.file;
        SDL_free(event.drop.file);
        events.FileDropped(path);
      }
      break;
    case SDL_MOUSEMOTION:
      if (pointerAtResize_) {
        SDL_Point now{};
        SDL_GetGlobalMouseState(&now.x, &now.y);
        if (now.x == pointerAtResize_->x && now.y == pointerAtResize_->y) break;
        pointerAtResize_.reset();
      }
      Deliver({InputEvent::Kind::kPointerMove, 0, event.motion.x, event.motion.y}, events);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // In a window the name plate drags it and the game never sees the press; in fullscreen
      // nothing drags, and the plate stays as inert.
      if (Fullscreen() && InDragArea(event.button.x, event.button.y)) {
        plateHeld_ = true;
        break;
      }
      Deliver({InputEvent::Kind::kButtonDown,
               event.button.button == SDL_BUTTON_RIGHT ? kSecondaryButton : 0, event.button.x,
               event.button.y},
              events);
      break;
    case SDL_MOUSEBUTTONUP:
      if (plateHeld_) {
        plateHeld_ = false;
        break;
      }
      Deliver({InputEvent::Kind::kButtonUp, 0, event.button.x, event.button.y}, events);
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          Deliver({InputEvent::Kind::kFocusLost}, events);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          Deliver({InputEvent::Kind::kFocusGained}, events);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          Deliver({InputEvent::Kind::kMinimised}, events);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          Deliver({InputEvent::Kind::kRestored}, events);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
          // A pointer resting over the menu must not choose the item the new size puts under it.
          SDL_Point at{};
          SDL_GetGlobalMouseState(&at.x, &at.y);
          pointerAtResize_ = at;
          Present();
          break;
        }
        case SDL_WINDOWEVENT_EXPOSED:
          Present();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void SdlHost::WaitForInput(int timeoutMs) {
  // Without an event to fill, SDL leaves the one that came in its queue.
  SDL_WaitEventTimeout(nullptr, timeoutMs < 0 ? kIdleWaitMs : timeoutMs);
}

void SdlHost::HandleInput(WindowEvents& events) {
  SDL_Event event;
  while (!terminated_ && SDL_PollEvent(&event)) HandleEvent(event, events);
}

// A held pad arrow repeats as a held key does.
int SdlHost::UntilOwnInputMs() { return gamepad_.UntilRepeat(SDL_GetTicks()); }

void SdlHost::AfterInput(WindowEvents& events) { gamepad_.Repeat(SDL_GetTicks(), events); }

}  // namespace kv
