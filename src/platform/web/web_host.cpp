#include "platform/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "base/replace_file.h"
#include "platform/screen_size.h"
#include "platform/web/dom_key_mapping.h"
#include "platform/window_events.h"

// The page's side of the host: our JavaScript library (web_library.js).
extern "C" {
void kv_web_init(const void* status);
void kv_web_display_size(int* size);
void kv_web_present(const uint32_t* rgba, int width, int height, int x, int y, int w, int h);
int kv_web_scaling();
void kv_web_publish_layout(int left, int top, int width, int height, int whole);
int kv_web_take_relayout();
void kv_web_keep_scaling(int whole);
void kv_web_wait(int milliseconds);
void kv_web_wake();
void kv_web_wait_refresh();
void kv_web_game_point(int clientX, int clientY, int* point);
void kv_web_toggle_fullscreen();
void kv_web_leave_fullscreen();
void kv_web_sound_prepare(int id, const uint8_t* image, int length);
void kv_web_sound_forget();
void kv_web_sound_start(int id, int loop);
void kv_web_sound_stop();
int kv_web_sound_playing();
void kv_web_save_restore(const char* folder);
void kv_web_save_flush();
int kv_web_fact_text(int which, char* buffer, int size);
int kv_web_cores();
void kv_web_set_phase(const char* phase);
void kv_web_frame_cost(double milliseconds);
void kv_web_first_picture();
}

namespace kv {

namespace {

constexpr int kWidth = kScreenWidth;
constexpr int kHeight = kScreenHeight;
constexpr int kIdleWaitMs = 1000;  // with the timer off, only an event wakes the loop
// A picture that stood still this many frames (a second) lets frames gather four at a time:
// a change after the stillness shows at most three frames late, and then every frame runs on
// its own time again.
constexpr int kStillFramesBeforeGathering = 18;
constexpr int kGatheredFrames = 4;

bool IsEnterWithAlt(const EmscriptenKeyboardEvent& e) {
  const std::string_view code = e.code;
  return e.altKey && (code == "Enter" || code == "NumpadEnter");
}

EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
  auto* host = static_cast<WebHost*>(data);
  if (type == EMSCRIPTEN_EVENT_KEYDOWN && IsEnterWithAlt(*e)) {
    // Inside the key's own handler: browsers grant fullscreen only to a gesture.
    if (!e->repeat) kv_web_toggle_fullscreen();
    return EM_TRUE;
  }
  // Alt+S: the picture fills the page, sharp, or keeps whole zooms; like Alt+Enter, the game
  // never sees it.
  if (e->altKey && std::string_view(e->code) == "KeyS") {
    if (type == EMSCRIPTEN_EVENT_KEYDOWN && !e->repeat) host->SwitchScaling();
    return EM_TRUE;
  }
  const int key = VirtualKeyForDomKey(e->code, e->key);
  if (key == 0) return EM_FALSE;
  host->Queue(
      {type == EMSCRIPTEN_EVENT_KEYDOWN ? InputEvent::Kind::kKeyDown : InputEvent::Kind::kKeyUp,
       key});
  // The page must not scroll on arrows and Space; the browser's own shortcuts (with Ctrl or
  // Meta, and the function keys: reload, fullscreen, the developer tools) stay its own.
  const bool functionKey = key >= 112 && key <= 123;
  return e->ctrlKey || e->metaKey || functionKey ? EM_FALSE : EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
  auto* host = static_cast<WebHost*>(data);
  const PicturePoint at =
      host->PictureAt(static_cast<int>(e->clientX), static_cast<int>(e->clientY));
  InputEvent::Kind kind = InputEvent::Kind::kPointerMove;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) kind = InputEvent::Kind::kButtonDown;
  if (type == EMSCRIPTEN_EVENT_MOUSEUP) kind = InputEvent::Kind::kButtonUp;
  // The right button clears in the level editor; the game takes every button alike.
  const int button = kind == InputEvent::Kind::kButtonDown && e->button == 2 ? kSecondaryButton : 0;
  host->Queue({kind, button, at.x, at.y});
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* data) {
  static_cast<WebHost*>(data)->Queue({InputEvent::Kind::kFocusLost});
  return EM_FALSE;
}

EM_BOOL OnFocus(int, const EmscriptenFocusEvent*, void* data) {
  static_cast<WebHost*>(data)->Queue({InputEvent::Kind::kFocusGained});
  return EM_FALSE;
}

// A hidden page (another tab, a minimised browser) is the desktop's minimised window.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
  auto* host = static_cast<WebHost*>(data);
  if (e->hidden) {
    host->Queue({InputEvent::Kind::kFocusLost});
    host->Queue({InputEvent::Kind::kMinimised});
  } else {
    host->Queue({InputEvent::Kind::kRestored});
  }
  return EM_FALSE;
}

struct FileStamp {
  uint64_t ino = 0;
  int64_t mtimeNs = -1;
};

FileStamp StampOf(const std::filesystem::path& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return {};
  return {static_cast<uint64_t>(info.st_ino),
          static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

std::vector<uint8_t> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FactText(int which) {
  char buffer[512] = {};
  kv_web_fact_text(which, buffer, sizeof buffer);
  return buffer;
}

// Hands the page's events to the host, or with none, takes them back.
// The host that hears the page, for the page's own calls (a level pack chosen).
WebHost* listening = nullptr;

void Listen(WebHost* host) {
  listening = host;
  const bool on = host != nullptr;
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(window, host, EM_TRUE, on ? OnKey : nullptr);
  emscripten_set_keyup_callback(window, host, EM_TRUE, on ? OnKey : nullptr);
  emscripten_set_mousedown_callback("#screen", host, EM_TRUE, on ? OnMouse : nullptr);
  emscripten_set_mousemove_callback("#screen", host, EM_TRUE, on ? OnMouse : nullptr);
  // A release anywhere ends a press that began on the picture, as the desktop's capture does.
  emscripten_set_mouseup_callback(window, host, EM_TRUE, on ? OnMouse : nullptr);
  // Only the window's own focus counts: heard in the capture phase, the focus moving between the
  // page's fields and buttons (the phone's name field, above all) would pause the next game.
  emscripten_set_blur_callback(window, host, EM_FALSE, on ? OnBlur : nullptr);
  emscripten_set_focus_callback(window, host, EM_FALSE, on ? OnFocus : nullptr);
  emscripten_set_visibilitychange_callback(host, EM_TRUE, on ? OnVisibility : nullptr);
}

}  // namespace

WebHost::WebHost(std::filesystem::path gameFile, std::filesystem::path savedFile)
    : gameFile_(std::move(gameFile)), savedFile_(std::move(savedFile)) {
  kv_web_init(&published_);
  scaling_ = kv_web_scaling() != 0 ? Scaling::Whole : Scaling::Fill;
  Listen(this);
}

WebHost::~WebHost() { Listen(nullptr); }

void WebHost::Queue(const InputEvent& event) {
  queue_.push_back(event);
  kv_web_wake();
}

void WebHost::SoundBankArrived() {
  soundBankArrived_ = true;
  kv_web_wake();
}

void WebHost::Interrupt() {
  terminated_ = true;
  interrupted_ = true;
  kv_web_wake();
}

void WebHost::RestoreSavedFile() {
  kv_web_save_restore(savedFile_.parent_path().c_str());
  const auto bytes = ReadWholeFile(savedFile_);
  if (!bytes.empty()) ReplaceFileBytes(gameFile_, bytes);
  const FileStamp stamp = StampOf(gameFile_);
  savedIno_ = stamp.ino;
  savedMtimeNs_ = stamp.mtimeNs;
}

// The game saves into the page's memory with its usual atomic replace; each new version is
// copied the same way into the IndexedDB folder, which is then written out to the browser.
void WebHost::MirrorSavedFile() {
  const FileStamp stamp = StampOf(gameFile_);
  if (stamp.mtimeNs < 0 || (stamp.ino == savedIno_ && stamp.mtimeNs == savedMtimeNs_)) return;
  savedIno_ = stamp.ino;
  savedMtimeNs_ = stamp.mtimeNs;
  // A copy that cannot be read leaves the kept file as it was.
  const auto bytes = ReadWholeFile(gameFile_);
  if (!bytes.empty() && ReplaceFileBytes(savedFile_, bytes).Written()) kv_web_save_flush();
}

void WebHost::ForgetHeldKeys(WindowEvents& events) {
  // The page no longer hears the releases of keys held when it lost the focus.
  const std::vector<int> held = std::move(heldKeys_);
  heldKeys_.clear();
  for (int key : held) Deliver({InputEvent::Kind::kKeyUp, key}, events);
}

// The page keeps which keys are down only to let go of them when it loses the focus (it hears
// no releases then); everything else is the event as the page made it.
void WebHost::Handle(const InputEvent& event, WindowEvents& events) {
  if (event.kind == InputEvent::Kind::kKeyDown &&
      std::find(heldKeys_.begin(), heldKeys_.end(), event.key) == heldKeys_.end())
    heldKeys_.push_back(event.key);
  if (event.kind == InputEvent::Kind::kKeyUp)
    heldKeys_.erase(std::remove(heldKeys_.begin(), heldKeys_.end(), event.key), heldKeys_.end());
  Deliver(event, events);
  if (event.kind == InputEvent::Kind::kFocusLost) ForgetHeldKeys(events);
}

// The canvas has a new size or the scaling changed: the picture is laid out again and shown whole.
void WebHost::Relayout() {
  if (Fit() && presented_.HasPicture()) {
    presented_.Redraw(
        {display_.data() + static_cast<ptrdiff_t>(layout_.top) * displayWidth_ + layout_.left,
         displayWidth_, layout_});
    PresentWhole();
  }
}

void WebHost::Run(WindowEvents& events) {
  terminated_ = false;
  interrupted_ = false;
  stillFrames_ = 0;
  kv_web_set_phase("running");
  RunFrames(events);
  // The close zone and Exit have saved the file just now.
  MirrorSavedFile();
  heldKeys_.clear();
  queue_.clear();
  if (reporter_) reporter_();
}

double WebHost::ClockMs() const { return emscripten_get_now(); }

void WebHost::WaitForInput(int timeoutMs) {
  if (queue_.empty() && !levelsChosen_ && !soundBankArrived_)
    kv_web_wait(timeoutMs < 0 ? kIdleWaitMs : timeoutMs);
}

void WebHost::HandleInput(WindowEvents& events) {
  // The canvas has a new size (the window, fullscreen, a phone turned): after the page's own
  // handlers have sized it.
  if (kv_web_take_relayout() != 0) relayout_ = true;
  handling_.clear();
  handling_.swap(queue_);
  // The player acts: every frame on its own time again.
  if (!handling_.empty()) stillFrames_ = 0;
  for (const InputEvent& event : handling_) {
    Handle(event, events);
    if (terminated_) break;
  }
}

void WebHost::AfterInput(WindowEvents& events) {
  if (levelsChosen_) {
    levelsChosen_ = false;
    events.FileDropped(kChosenLevelsFile);
  }
  if (soundBankArrived_) {
    soundBankArrived_ = false;
    if (soundBankArrival_) soundBankArrival_();
  }
  if (relayout_) {
    relayout_ = false;
    Relayout();
  }
}

void WebHost::Frame(WindowEvents& events) {
  sleptMs_ = 0;
  const int shownBefore = shownChanges_;
  const double start = emscripten_get_now();
  events.ThreadedTimer1Timer();
  kv_web_frame_cost(emscripten_get_now() - start - sleptMs_);
  stillFrames_ = shownChanges_ == shownBefore ? stillFrames_ + 1 : 0;
}

// A picture standing still with no sound playing: nothing a player could see or hear tells
// whether its frames ran on time or a little later together.
int WebHost::FramesPerWake() {
  return stillFrames_ >= kStillFramesBeforeGathering && !SoundPlaying() ? kGatheredFrames : 1;
}

void WebHost::AfterPass() {
  MirrorSavedFile();
  if (reporter_) reporter_();
}

void WebHost::WaitForRestart() {
  kv_web_set_phase("ended");
  static const std::vector<uint8_t> dark(static_cast<size_t>(kWidth) * kHeight, 0);
  static const std::array<uint32_t, 256> black{};
  Show(dark.data(), black.data());
  for (;;) {
    if (interrupted_) {
      interrupted_ = false;
      queue_.clear();
      return;
    }
    for (const InputEvent& event : queue_)
      if (event.kind == InputEvent::Kind::kKeyDown || event.kind == InputEvent::Kind::kButtonDown) {
        queue_.clear();
        return;
      }
    queue_.clear();
    kv_web_wait(kIdleWaitMs);
  }
}

PicturePoint WebHost::PictureAt(int clientX, int clientY) const {
  int point[2] = {0, 0};
  kv_web_game_point(clientX, clientY, point);
  return DisplayToPicture(layout_, kWidth, kHeight, point[0], point[1]);
}

void WebHost::SwitchScaling() {
  scaling_ = scaling_ == Scaling::Fill ? Scaling::Whole : Scaling::Fill;
  kv_web_keep_scaling(scaling_ == Scaling::Whole ? 1 : 0);
  relayout_ = true;
}

bool WebHost::Fit() {
  int size[2] = {0, 0};
  kv_web_display_size(size);
  const int width = std::max(size[0], 1);
  const int height = std::max(size[1], 1);
  const PictureLayout layout = LayoutPicture(kWidth, kHeight, width, height, scaling_);
  if (width == displayWidth_ && height == displayHeight_ && layout.left == layout_.left &&
      layout.top == layout_.top && layout.width == layout_.width && layout.height == layout_.height)
    return false;
  displayWidth_ = width;
  displayHeight_ = height;
  layout_ = layout;
  // Black, opaque bars; the picture is converted into the middle.
  display_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
  presented_.Invalidate();
  kv_web_publish_layout(layout_.left, layout_.top, layout_.width, layout_.height,
                        scaling_ == Scaling::Whole ? 1 : 0);
  return true;
}

void WebHost::PresentWhole() {
  kv_web_present(display_.data(), displayWidth_, displayHeight_, 0, 0, displayWidth_,
                 displayHeight_);
}

bool WebHost::Show(const uint8_t* pixels, const uint32_t* palette) {
  // The canvas's size is asked for once; after that, only when the page says it changed.
  const bool fresh = displayWidth_ == 0 && Fit();
  if (palette != shownPalette_) {
    shownPalette_ = palette;
    // The canvas takes bytes R, G, B, A: on this little-endian machine, 0xAABBGGRR.
    PresentedPicture::DisplayPalette converted{};
    for (size_t i = 0; i < converted.size(); ++i) {
      const uint32_t c = palette[i];
      converted[i] = 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }
    presented_.SetPalette(converted);
  }
  const PresentedPicture::Target target{
      display_.data() + static_cast<ptrdiff_t>(layout_.top) * displayWidth_ + layout_.left,
      displayWidth_, layout_};
  // An unchanged picture costs nothing to show again; a changed one, only where it changed.
  const std::vector<PixelRect>& changed = presented_.Update(pixels, kWidth, kHeight, target);
  if (fresh) {
    PresentWhole();
    ++shownChanges_;
    kv_web_first_picture();
    return true;
  }
  for (const PixelRect& rect : changed) {
    const PixelRect shown = presented_.DisplayRect(rect);
    kv_web_present(display_.data(), displayWidth_, displayHeight_, layout_.left + shown.x,
                   layout_.top + shown.y, shown.width, shown.height);
  }
  if (changed.empty()) return false;
  ++shownChanges_;
  return true;
}

void WebHost::Repaint(const uint8_t* pixels, int width, int height, const uint32_t* palette,
                      bool paced) {
  if (width != kWidth || height != kHeight) return;
  ++repaints_;
  // A picture of a series stays up until the browser has shown it; one that changed nothing
  // is up already, and waiting for the browser's next refresh would only wake it for nothing.
  if (Show(pixels, palette) && paced) {
    const double start = emscripten_get_now();
    kv_web_wait_refresh();
    sleptMs_ += emscripten_get_now() - start;
  }
}

void WebHost::PublishStatus(const char* json) {
  statusText_ = json;
  published_.text = statusText_.c_str();
  ++published_.version;
}

void WebHost::Minimise() {
  // A page cannot hide itself: the button does what minimising does to a game in play.
  kv_web_leave_fullscreen();
  Queue({InputEvent::Kind::kFocusLost});
}

void WebHost::Sleep(int milliseconds) {
  if (milliseconds <= 0) return;
  const double start = emscripten_get_now();
  emscripten_sleep(static_cast<unsigned>(milliseconds));
  sleptMs_ += emscripten_get_now() - start;
}

uint32_t WebHost::ClockSeed() {
  const double now = emscripten_get_now() + emscripten_date_now();
  return static_cast<uint32_t>(static_cast<uint64_t>(now * 1000.0));
}

// The page's bank holds its sounds encoded for the web (Ogg Opus); the browser decodes each in
// the background, and a sound it cannot decode, or has not decoded yet, is a silent slot.
void WebHost::PrepareSound(int id, const uint8_t* image, size_t length) {
  if (id < 0 || length == 0 || length > static_cast<size_t>(INT32_MAX)) return;
  kv_web_sound_prepare(id, image, static_cast<int>(length));
}

void WebHost::ForgetSounds() { kv_web_sound_forget(); }
void WebHost::StartSound(int id, bool loop) { kv_web_sound_start(id, loop ? 1 : 0); }
void WebHost::StopSound() { kv_web_sound_stop(); }
bool WebHost::SoundPlaying() { return kv_web_sound_playing() != 0; }

// What the browser tells of the machine, and the page's address for the folder (the file's
// folder inside the page's own file system is the same on every page). The screen's size is
// left out: moving the browser to another monitor would make the table foreign.
SystemFacts WebHost::GetSystemFacts(const std::filesystem::path&) {
  SystemFacts facts;
  facts.NumberOfProcessors = static_cast<uint32_t>(kv_web_cores());
  facts.PageSize = 65536;  // the WebAssembly page
  facts.AllocationGranularity = 65536;
  facts.ComputerNameKnown = true;
  facts.ComputerName = FactText(0) + " " + FactText(1);  // platform and language
  facts.CurrentDirectory = FactText(2);
  return facts;
}

}  // namespace kv

// Called by the page once it has written the level pack the player chose or dropped.
extern "C" EMSCRIPTEN_KEEPALIVE void kv_web_levels_chosen() {
  if (kv::listening != nullptr) kv::listening->ChooseLevels();
}

// Called by the page once the sound bank it fetched after the title lies in the game's DATA.
extern "C" EMSCRIPTEN_KEEPALIVE void kv_web_sound_bank_arrived() {
  if (kv::listening != nullptr) kv::listening->SoundBankArrived();
}
