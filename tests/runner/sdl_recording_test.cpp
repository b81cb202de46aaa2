// A game in the SDL host under SDL's dummy drivers, recorded as the window delivers its events:
// keys and a click come from another thread at their own moments while the frame timer runs, and
// whatever frames fell between them, the recording replays to the state the game ended in.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/sdl/sdl_host.h"
#include "shell/kv_form.h"
#include "shell/record/input_recorder.h"
#include "shell/record/recorded_table.h"
#include "shell/record/state_json.h"
#include "support/built_game.h"
#include "support/dummy_sdl_host.h"
#include "support/sdl_event_push.h"
#include "support/state_json.h"
#include "support/temp_folder.h"
#include "tools/runner/runner.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The player's hand: one step of the session each time the SDL timer calls, then the close.
Uint32 NextStep(Uint32 interval, void* data) {
  int& step = *static_cast<int*>(data);
  switch (step++) {
    case 0:
    case 1:
    case 2:  // the title, the start page, the menu's Start
      testing::PushKey(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE);
      testing::PushKey(SDL_KEYUP, SDLK_SPACE, SDL_SCANCODE_SPACE);
      return interval;
    case 3:
    case 4:
    case 5:
    case 6:
      return interval;  // the level intro
    case 7:
      testing::PushKey(SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_UP);
      return interval;
    case 8:
      testing::PushKey(SDL_KEYUP, SDLK_UP, SDL_SCANCODE_UP);
      testing::PushKey(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT);
      return interval;
    default:  // the close zone, pressed and released, while Left is still held
      testing::PushCloseClick();
      return 0;
  }
}

TEST(SdlRecording, TheWindowsSessionReplaysToTheStateItEndedIn) {
  testing::TempFolder work;
  const fs::path played = testing::CopyOfBuiltGame(work, "played");
  const fs::path replayed = testing::CopyOfBuiltGame(work, "replayed");

  std::string script;
  nlohmann::json ended;
  {
    SdlHost host;
    ASSERT_TRUE(testing::OpenUnderDummyDrivers(host));
    auto form = std::make_unique<TKVForm>(host, played);
    form->StartProgram();
    InputRecorder recorder(*form, [&script](const std::string& line) { script += line + "\n"; });
    recorder.Begin(host.ClockSeed(), RecordedTable(form->Game()));
    int step = 0;
    // Half a second a step: a frame that dissolves a picture in takes longer than the period.
    const SDL_TimerID timer = SDL_AddTimer(500, NextStep, &step);
    ASSERT_NE(timer, 0) << SDL_GetError();
    host.Run(recorder);
    SDL_RemoveTimer(timer);
    form->FormDestroy();
    ended = StateJson(*form, true);
    ASSERT_GT(recorder.Frame(), 20) << script;
  }
  EXPECT_NE(script.find(" down Up\n"), std::string::npos) << script;
  EXPECT_NE(script.find(" mouseup " + std::to_string(testing::kCloseX) + " " +
                        std::to_string(testing::kCloseY) + "\n"),
            std::string::npos)
      << script;

  std::istringstream in(script);
  const ParsedScript parsed = ParseScript(in);
  ASSERT_EQ(parsed.error, "") << script;
  RunOptions options;
  options.gameFolder = replayed;
  options.finalState = work.Path() / "final.json";
  const RunResult result = RunScript(options, parsed);
  ASSERT_TRUE(result.ok) << result.error;
  nlohmann::json replay = testing::ReadState(*options.finalState);
  replay.erase("Sounds");
  EXPECT_EQ(replay, ended) << script;
  EXPECT_EQ(ended.at("GameState"), 0) << script;
}

}  // namespace
}  // namespace kv
