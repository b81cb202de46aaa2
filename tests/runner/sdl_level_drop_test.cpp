// A level pack dropped on the SDL window (under SDL's dummy drivers): the game takes its levels
// and its own best-players file; a dropped file that is no pack is named with where it breaks,
// and the game keeps the levels it had.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/level_pack_hash.h"
#include "platform/sdl/sdl_host.h"
#include "shell/kv_form.h"
#include "support/built_game.h"
#include "support/dummy_sdl_host.h"
#include "support/sdl_event_push.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

struct Hand {
  int step = 0;
  std::string pack;
  std::string notPack;
};

// SDL frees a dropped file's name once its handler is done with it, so it must come from SDL.
void PushDrop(const std::string& path) {
  SDL_Event event{};
  event.type = SDL_DROPFILE;
  event.drop.file = SDL_strdup(path.c_str());
  SDL_PushEvent(&event);
}

Uint32 NextStep(Uint32 interval, void* data) {
  Hand& hand = *static_cast<Hand*>(data);
  switch (hand.step++) {
    case 0:
    case 1:  // the title, then the start page into the menu
      testing::PushKey(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE);
      testing::PushKey(SDL_KEYUP, SDLK_SPACE, SDL_SCANCODE_SPACE);
      return interval;
    case 2:
      PushDrop(hand.notPack);
      return interval;
    case 3:
      PushDrop(hand.pack);
      return interval;
    default:  // the close zone
      testing::PushCloseClick();
      return 0;
  }
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(SdlLevelDrop, ADroppedPackIsPlayedAndAFileThatIsNoPackIsNamed) {
  testing::TempFolder work;
  const fs::path game = testing::CopyOfBuiltGame(work, "game");
  std::string pack = "korvane2-levels 1\ntitle Dropped\nauthor Tests\n";
  for (const char* name : {"Drop one", "Drop two", "Drop three"}) {
    pack += std::string("level ") + name + "\nstyle 1\ntime 30\n|#s E. .. .. .. .. .. .. .. ..|\n";
    for (int row = 2; row <= 10; ++row) pack += "|.. .. .. .. .. .. .. .. .. ..|\n";
  }
  Hand hand;
  hand.pack = work.Write("dropped.kvl", Bytes(pack)).string();
  hand.notPack = work.Write("notes.txt", Bytes("korvane2-levels 1\ntitle\n")).string();

  std::vector<std::string> notices;
  SdlHost host;
  ASSERT_TRUE(testing::OpenUnderDummyDrivers(host));
  auto form = std::make_unique<TKVForm>(host, game);
  form->OnNotice = [&notices](const std::string& notice) { notices.push_back(notice); };
  form->StartProgram();
  const SDL_TimerID timer = SDL_AddTimer(400, NextStep, &hand);
  ASSERT_NE(timer, 0) << SDL_GetError();
  host.Run(*form);
  SDL_RemoveTimer(timer);
  form->FormDestroy();

  ASSERT_EQ(notices.size(), 2u);
  EXPECT_NE(notices[0].find("not a level pack: " + hand.notPack + ": line 2, column 6"),
            std::string::npos)
      << notices[0];
  EXPECT_NE(notices[1].find("\"Dropped\""), std::string::npos) << notices[1];
  const PlayState& played = form->Game();
  ASSERT_TRUE(played.levels);
  EXPECT_EQ(played.levels->Title, "Dropped");
  EXPECT_EQ(played.grid.LevelCount, 3);
  EXPECT_EQ(played.grid.LevelName, "Drop one");
  EXPECT_EQ(played.GameState, kStateMenu);
  EXPECT_TRUE(fs::exists(game / "DATA" / ("levels-" + LevelPackHashText(*played.levels) + ".cfg")));
}

}  // namespace
}  // namespace kv
