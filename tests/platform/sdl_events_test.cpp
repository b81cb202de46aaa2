// The SDL host's handling of input, driven by synthetic SDL events under SDL's dummy video
// driver: which keys reach the game with which codes, Alt+Enter, the name plate in fullscreen
// and the window's focus and minimising.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/key_mapping.h"
#include "platform/sdl/sdl_host.h"
#include "platform/window_events.h"
#include "support/dummy_sdl_host.h"
#include "support/sdl_event_push.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

// Writes down what reaches the game; the window manager's close ends the run.
class Recorder : public WindowEvents {
 public:
  explicit Recorder(SdlHost& host) : host_(host) {}
  void FormKeyDown(int key) override { log.push_back("down " + std::to_string(key)); }
  void FormKeyUp(int key) override { log.push_back("up " + std::to_string(key)); }
  void ScreenMouseDown(int x, int y) override { log.push_back("mousedown " + At(x, y)); }
  void ScreenMouseMove(int x, int y) override { log.push_back("move " + At(x, y)); }
  void ScreenMouseUp(int x, int y) override { log.push_back("mouseup " + At(x, y)); }
  void ThreadedTimer1Timer() override {}
  void AppDeactivate() override { log.push_back("deactivate"); }
  void AppActivate() override { log.push_back("activate"); }
  void AppMinimise() override { log.push_back("minimise"); }
  void AppRestore() override { log.push_back("restore"); }
  void CloseRequested() override { host_.Terminate(); }
  bool TimerEnabled() const override { return false; }

  std::vector<std::string> log;

 private:
  static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
  SdlHost& host_;
};

class SdlEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testing::OpenUnderDummyDrivers(host_));
    // Shown, as after the title picture; what SDL itself reports about that is not the test's.
    const std::vector<uint8_t> pixels(640 * 400, 0);
    const std::vector<uint32_t> palette(256, 0);
    host_.Repaint(pixels.data(), 640, 400, palette.data(), false);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  static void Key(Uint32 type, SDL_Keycode sym, SDL_Scancode place, Uint16 mod = KMOD_NONE) {
    ASSERT_TRUE(testing::PushKey(type, sym, place, mod)) << SDL_GetError();
  }
  static void Tap(SDL_Keycode sym, SDL_Scancode place, Uint16 mod = KMOD_NONE) {
    Key(SDL_KEYDOWN, sym, place, mod);
    Key(SDL_KEYUP, sym, place, mod);
  }
  // In game pixels: an event of no window is not rescaled by the renderer.
  static void Button(Uint32 type, int x, int y) {
    ASSERT_TRUE(testing::PushButton(type, x, y)) << SDL_GetError();
  }
  static void Click(int x, int y) {
    Button(SDL_MOUSEBUTTONDOWN, x, y);
    Button(SDL_MOUSEBUTTONUP, x, y);
  }
  static void Window(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }

  // Handles everything pushed so far and returns what reached the game, without the window's
  // own reports (focus, minimising) unless asked for.
  std::vector<std::string> Deliver(bool windowReports = false) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Recorder recorder(host_);
    host_.Run(recorder);
    std::vector<std::string> seen;
    for (const std::string& entry : recorder.log) {
      const bool report =
          entry.find("down") == std::string::npos && entry.find("up") == std::string::npos;
      if (!report || windowReports) seen.push_back(entry);
    }
    return seen;
  }

  SdlHost host_;
};

using Log = std::vector<std::string>;

// Keys the old table did not know: each now reaches the game, as a code no screen reads by name.
// The game seeds its generator from the window's clock seed and a recording names that seed:
// both must see the same number.
TEST_F(SdlEvents, AWindowHasOneClockSeed) {
  const uint32_t seed = host_.ClockSeed();
  SDL_Delay(2);
  EXPECT_EQ(host_.ClockSeed(), seed);
}

TEST_F(SdlEvents, EveryKeyReachesTheGame) {
  Tap(0xF6, SDL_SCANCODE_SEMICOLON);            // German o-umlaut
  Tap(0xE4, SDL_SCANCODE_APOSTROPHE);           // a-umlaut
  Tap(0xDF, SDL_SCANCODE_MINUS);                // sharp s
  Tap(SDLK_LESS, SDL_SCANCODE_NONUSBACKSLASH);  // the ISO key beside the left Shift
  Tap(SDLK_APPLICATION, SDL_SCANCODE_APPLICATION);
  Tap(SDLK_F13, SDL_SCANCODE_F13);
  Tap(SDLK_F24, SDL_SCANCODE_F24);
  Tap(0x0436, SDL_SCANCODE_SEMICOLON);  // a Cyrillic letter on the same key
  Tap(0x0444, SDL_SCANCODE_A);          // Cyrillic on the A key: the A key's code
  Tap(SDLK_AMPERSAND, SDL_SCANCODE_1);  // the 1 key of a French keyboard
  Tap(SDLK_KP_EQUALS, SDL_SCANCODE_KP_EQUALS);
  EXPECT_EQ(Deliver(), (Log{"down 186", "up 186", "down 222", "up 222", "down 189", "up 189",
                            "down 226", "up 226", "down 93",  "up 93",  "down 124", "up 124",
                            "down 135", "up 135", "down 186", "up 186", "down 65",  "up 65",
                            "down 49",  "up 49",  "down 232", "up 232"}));
}

// The keypad: arrows and Enter without NumLock, digits with it.
TEST_F(SdlEvents, TheKeypadFollowsNumLock) {
  Tap(SDLK_KP_8, SDL_SCANCODE_KP_8);
  Tap(SDLK_KP_2, SDL_SCANCODE_KP_2);
  Tap(SDLK_KP_4, SDL_SCANCODE_KP_4);
  Tap(SDLK_KP_6, SDL_SCANCODE_KP_6);
  Tap(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER);
  Tap(SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NUM);
  Tap(SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NUM);
  Tap(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM);
  EXPECT_EQ(Deliver(),
            (Log{"down 38", "up 38", "down 40", "up 40", "down 37", "up 37", "down 39", "up 39",
                 "down 13", "up 13", "down 56", "up 56", "down 48", "up 48", "down 13", "up 13"}));
}

// Shift, Ctrl, Alt, AltGr and Super are no game keys; Alt+Enter toggles fullscreen and does
// nothing else, while the keys typed with a modifier held still count.
TEST_F(SdlEvents, ModifiersAndAltEnterNeverReachTheGame) {
  for (const auto& [sym, place] : {std::pair{SDLK_LSHIFT, SDL_SCANCODE_LSHIFT},
                                   {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT},
                                   {SDLK_LCTRL, SDL_SCANCODE_LCTRL},
                                   {SDLK_RCTRL, SDL_SCANCODE_RCTRL},
                                   {SDLK_LALT, SDL_SCANCODE_LALT},
                                   {SDLK_RALT, SDL_SCANCODE_RALT},
                                   {SDLK_MODE, SDL_SCANCODE_MODE},
                                   {SDLK_LGUI, SDL_SCANCODE_LGUI},
                                   {SDLK_RGUI, SDL_SCANCODE_RGUI}})
    Tap(sym, place);
  ASSERT_FALSE(host_.Fullscreen());
  Key(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT);
  Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
  Key(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
  Key(SDL_KEYUP, SDLK_LALT, SDL_SCANCODE_LALT);
  Tap(SDLK_p, SDL_SCANCODE_P, KMOD_LSHIFT);
  EXPECT_EQ(Deliver(), (Log{"up 13", "down 80", "up 80"}));
  EXPECT_TRUE(host_.Fullscreen());
}

// In fullscreen the name plate is as inert as in a window, where it only drags; the buttons
// beside it and the rest of the picture still take clicks.
TEST_F(SdlEvents, TheNamePlateTakesNoClickInFullscreen) {
  Click(500, 10);  // in a window the plate is the window manager's, and never reaches here
  Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_RALT);
  Click(425, 0);
  Click(580, 27);
  Click(500, 10);
  Click(424, 10);
  Click(590, 10);
  Click(500, 28);
  Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_RALT);
  Click(500, 10);
  EXPECT_EQ(Deliver(),
            (Log{"mousedown 500 10", "mouseup 500 10", "mousedown 424 10", "mouseup 424 10",
                 "mousedown 590 10", "mouseup 590 10", "mousedown 500 28", "mouseup 500 28",
                 "mousedown 500 10", "mouseup 500 10"}));
}

// A window that changes size under a resting pointer reports a motion; the game hears it only
// once the pointer has really moved on the desktop, so it cannot choose a menu item by itself.
TEST_F(SdlEvents, AMotionTheWindowMadeByChangingSizeNeverReachesTheGame) {
  auto motion = [](int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  };
  motion(320, 151);
  Window(SDL_WINDOWEVENT_SIZE_CHANGED);
  motion(300, 140);  // the same spot of the desktop, another spot of the picture
  EXPECT_EQ(Deliver(true), (Log{"move 320 151"}));
}

// A pad SDL does not know is played once the player's gamecontrollerdb.txt names it.
TEST(SdlControllerMappings, ThePlayersFileTeachesSdlAPad) {
  const char* guid = "030000004b6f7276616e653200000000";
  const std::string line = std::string(guid) +
                           ",Korvane Test Pad,a:b0,b:b1,x:b2,y:b3,start:b7,"
                           "back:b6,leftx:a0,lefty:a1,platform:Linux,";
  testing::TempFolder folder;
  const std::filesystem::path file = folder.Path() / "gamecontrollerdb.txt";
  std::ofstream(file) << "# a pad of our own\n" << line << "\n";
  SdlHost host;
  ASSERT_TRUE(testing::OpenUnderDummyDrivers(host, {.controllerMappings = file}));
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
  ASSERT_NE(mapping, nullptr) << "the file was not read";
  EXPECT_NE(std::string(mapping).find("Korvane Test Pad"), std::string::npos);
  SDL_free(mapping);
}

TEST_F(SdlEvents, TheWindowsFocusAndMinimisingReachTheGame) {
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Window(SDL_WINDOWEVENT_MINIMIZED);
  Window(SDL_WINDOWEVENT_RESTORED);
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(Deliver(true), (Log{"deactivate", "minimise", "restore", "activate"}));
}

// Every key SDL knows, on every place, has a code in the key table, or is a modifier.
TEST(KeyMapping, EveryKeyHasACode) {
  for (int place = 0; place < SDL_NUM_SCANCODES; ++place) {
    SDL_Keysym key{};
    key.scancode = static_cast<SDL_Scancode>(place);
    key.sym = SDL_SCANCODE_TO_KEYCODE(place);
    for (const Uint16 mod : {KMOD_NONE, KMOD_NUM}) {
      key.mod = mod;
      const int code = VirtualKeyFor(key);
      const bool modifier = place >= SDL_SCANCODE_LCTRL && place <= SDL_SCANCODE_RGUI;
      if (modifier || place == SDL_SCANCODE_MODE)
        EXPECT_EQ(code, 0) << SDL_GetScancodeName(key.scancode);
      else
        EXPECT_TRUE(code >= 1 && code <= 255) << SDL_GetScancodeName(key.scancode) << " " << code;
    }
  }
}

}  // namespace
}  // namespace kv
