/*
 * Drives a whole form through its key, mouse and timer entry points, over a temporary game folder
 * and a headless host. Once the loop runs, a key press waits for the next Tick to act. Tests of
 * saving destroy the form and call Start again on the same folder, or read the table's file
 * directly.
 */
#include <gtest/gtest.h>

#include "base/file_bytes.h"
#include "persist/best_players_file.h"
#include "platform/headless_host.h"
#include "screens/menu.h"
#include "shell/kv_form.h"
#include "support/temp_folder.h"

namespace kv {

using testing::TempFolder;
namespace {

// The window over a game folder without pictures or sounds: the shell's routing and the
// front-end's states, as a player drives them.
class Window : public ::testing::Test {
 protected:
  Window() {
    std::filesystem::create_directory(folder_.Path() / "DATA");
    host_.SetClockSeed(7);
  }

  // A restart resets form_ first, since make_unique would build the new form before the assignment
  // destroyed the old one. Requests made inside StartProgram are not logged.
  void Start() {
    form_ = std::make_unique<TKVForm>(host_, folder_.Path());
    form_->StartProgram();
    Machine().sound.log = &soundLog_;
  }
  PlayState& Game() { return form_->Game(); }
  Machinery& Machine() { return form_->Machine(); }
  void Key(int key) {
    form_->FormKeyDown(key);
    form_->FormKeyUp(key);
  }
  void Tick() { form_->ThreadedTimer1Timer(); }
  // From the title picture through the start page to the menu.
  void ToMenu() {
    // The first Space only brings in the start page and starts the timer; the second is queued,
    // and the Tick takes it to the menu.
    Key(kKeySpace);
    Key(kKeySpace);
    Tick();
    ASSERT_EQ(Game().GameState, kStateMenu);
  }
  std::vector<uint8_t> FileBytes() const {
    return ReadFileBytes(folder_.Path() / "DATA" / "one.cfg", kMaxBestPlayersFileBytes)
        .value_or(std::vector<uint8_t>{});
  }
  bool Requested(std::string_view op, int id) const {
    for (const SoundRequest& request : soundLog_.requests)
      if (request.op == op && request.id == id) return true;
    return false;
  }

  TempFolder folder_;
  HeadlessHost host_;
  SoundLog soundLog_;
  // Declared last and so destroyed first, while the log its sound points to still exists.
  std::unique_ptr<TKVForm> form_;
};

TEST_F(Window, StartUpLoadsTheTableTheSoundSwitchAndTheChosenLevel) {
  Start();
  EXPECT_EQ(FileBytes().size(), kBestPlayersFileSize);
  Game().SoundEnabled = 1;
  Game().ChosenLevel = 5;
  // Slot 10 is filled out of order; after saving and loading, 95000 stands second and the name is
  // in lower case.
  Game().bestPlayers.Slot(10) = {"Ro", 95000, 3};
  form_->CloseRequested();
  form_.reset();
  Start();
  EXPECT_EQ(Game().SoundEnabled, 1);
  EXPECT_EQ(Game().ChosenLevel, 5);
  EXPECT_EQ(Game().bestPlayers.Slot(2).Name, "ro");
}

TEST_F(Window, AClickInTheMenuArrivesAsSpace) {
  Start();
  ToMenu();
  form_->ScreenMouseMove(300, 180);  // Story's band
  form_->ScreenMouseDown(300, 180);
  Tick();
  EXPECT_EQ(Game().GameState, kStateStory);
  form_->ScreenMouseUp(300, 180);
  EXPECT_FALSE(Game().keys.AnyKeyDown());
}

TEST_F(Window, TheCloseZoneSavesTheTableBeforeTheEnd) {
  Start();
  ToMenu();
  Game().ChosenLevel = 8;
  form_->ScreenMouseDown(620, 10);
  EXPECT_FALSE(host_.Terminated());
  form_->ScreenMouseUp(100, 300);  // released anywhere
  EXPECT_TRUE(host_.Terminated());
  // Read while the form still exists, so the save comes from the close and not from the
  // destructor. Byte 461 holds ChosenLevel.
  EXPECT_EQ(FileBytes().at(461), 8);
}

TEST_F(Window, TheMenusExitSavesTheTableAndEndsTheProgram) {
  Start();
  ToMenu();
  Game().ChosenLevel = 9;
  Game().bestPlayers.Slot(10) = {"Late", 150000, 3};
  Game().MenuSelection = kMenuExit;
  Key(kKeySpace);
  EXPECT_FALSE(host_.Terminated());
  Tick();
  EXPECT_TRUE(host_.Terminated());
  form_.reset();
  Start();
  EXPECT_EQ(Game().ChosenLevel, 9);
  EXPECT_EQ(Game().bestPlayers.Slot(1).Name, "late");
  EXPECT_EQ(Game().bestPlayers.Slot(1).Score, 150000);
}

class EndOfGame : public Window {
 protected:
  // Start a game from the menu and play until the first level is in play.
  void Play() {
    Start();
    ToMenu();
    Key(kKeySpace);
    Tick();  // Start
    Tick();  // the level intro, whole in one frame
    ASSERT_EQ(Game().GameState, kStatePlay);
    // Reaching the menu already requested loop 20; without clearing, the music check after a game
    // would pass on that old request.
    soundLog_.requests.clear();
  }
};

TEST_F(EndOfGame, AResultAboveTheNinthLeadsToTheNameEntry) {
  Play();
  // The limit is strict: 20001 gets in, while 20000 in the next test does not.
  Game().progress.CheckpointScore = 20001;
  Key(kKeyE);
  Tick();
  EXPECT_EQ(Game().GameState, kStateNameEntry);
  EXPECT_EQ(Game().bestPlayers.Slot(10).Score, 20001);
  EXPECT_EQ(Game().bestPlayers.Slot(10).Level, 1);
}

TEST_F(EndOfGame, AnyOtherResultReturnsToTheMenuWithItsMusic) {
  Play();
  Game().progress.CheckpointScore = 20000;
  Key(kKeyE);
  Tick();
  EXPECT_EQ(Game().GameState, kStateMenu);
  EXPECT_TRUE(Requested("PlayLooped", 20));
}

TEST_F(EndOfGame, HomeworkNeverQualifies) {
  Play();
  Game().progress.Homework = true;
  Game().progress.CheckpointScore = 5000000;
  Key(kKeyE);
  Tick();
  EXPECT_EQ(Game().GameState, kStateMenu);
}

TEST_F(EndOfGame, ClosingDuringNameEntryFilesThePartName) {
  Play();
  Game().progress.CheckpointScore = 500000;
  Key(kKeyE);
  Tick();
  ASSERT_EQ(Game().GameState, kStateNameEntry);
  // Emptied so that only the typed letters remain. Each letter gets its own Tick, as a front-end
  // frame takes one press, and no Enter follows: the close itself must file the name.
  Game().bestPlayers.Slot(10).Name.clear();
  Key('J');
  Tick();
  Key('O');
  Tick();
  form_->ScreenMouseDown(630, 5);
  form_->ScreenMouseUp(630, 5);
  form_.reset();
  Start();
  EXPECT_EQ(Game().bestPlayers.Slot(1).Name, "jo");
  EXPECT_EQ(Game().bestPlayers.Slot(1).Score, 500000);
}

}  // namespace
}  // namespace kv
