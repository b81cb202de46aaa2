/*
 * Checks that Deliver turns an InputEvent into exactly one call on a WindowEvents object. A
 * recording window writes the calls as text, and the test compares its whole log with one expected
 * entry, so a wrong handler, a wrong argument or a second call fails alike.
 */
#include "platform/input_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/window_events.h"

namespace kv {
namespace {

// What reached the window, as "FormKeyDown 37".
class Window : public WindowEvents {
 public:
  void FormKeyDown(int key) override { Note("FormKeyDown " + std::to_string(key)); }
  void FormKeyUp(int key) override { Note("FormKeyUp " + std::to_string(key)); }
  void ScreenMouseDown(int x, int y) override { Note("ScreenMouseDown " + At(x, y)); }
  void ScreenMouseMove(int x, int y) override { Note("ScreenMouseMove " + At(x, y)); }
  void ScreenMouseUp(int x, int y) override { Note("ScreenMouseUp " + At(x, y)); }
  void ThreadedTimer1Timer() override { Note("ThreadedTimer1Timer"); }
  void AppDeactivate() override { Note("AppDeactivate"); }
  void AppActivate() override { Note("AppActivate"); }
  void AppMinimise() override { Note("AppMinimise"); }
  void AppRestore() override { Note("AppRestore"); }
  void CloseRequested() override { Note("CloseRequested"); }
  // Leaves no note, so asking this during a delivery would not disturb the log comparison.
  bool TimerEnabled() const override { return false; }

  std::vector<std::string> log;

 private:
  void Note(const std::string& what) { log.push_back(what); }
  static std::string At(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }
};

TEST(InputEvent, EachKindReachesItsOneHandlerWithItsKeyOrPoint) {
  using Kind = InputEvent::Kind;
  const struct {
    // Filled in the order kind, key, x, y: pointer rows put 0 in the key's place, so {kButtonUp,
    // 0, -3, 399} must arrive as "-3 399", the negative x unclamped.
    InputEvent event;
    const char* handled;
  } cases[] = {
      {{Kind::kKeyDown, 37}, "FormKeyDown 37"},
      {{Kind::kKeyUp, 195}, "FormKeyUp 195"},
      {{Kind::kPointerMove, 0, 320, 151}, "ScreenMouseMove 320 151"},
      {{Kind::kButtonDown, 0, 625, 12}, "ScreenMouseDown 625 12"},
      {{Kind::kButtonUp, 0, -3, 399}, "ScreenMouseUp -3 399"},
      {{Kind::kFocusLost}, "AppDeactivate"},
      {{Kind::kFocusGained}, "AppActivate"},
      {{Kind::kMinimised}, "AppMinimise"},
      {{Kind::kRestored}, "AppRestore"},
      {{Kind::kClose}, "CloseRequested"},
  };
  for (const auto& c : cases) {
    // A fresh window for each row keeps earlier calls out of the log.
    Window window;
    Deliver(c.event, window);
    EXPECT_EQ(window.log, std::vector<std::string>{c.handled});
  }
}

}  // namespace
}  // namespace kv
