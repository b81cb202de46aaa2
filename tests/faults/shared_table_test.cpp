// The best-players table as two games, a failed save and a changed machine meet it: nothing a
// player filed is lost, and nothing is lost in silence.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/key_table.h"
#include "game/play_state.h"
#include "game/screen_notice.h"
#include "persist/best_players_file.h"
#include "platform/headless_host.h"
#include "platform/system_facts.h"
#include "screens/menu.h"
#include "shell/kv_form.h"
#include "support/built_game.h"
#include "support/temp_folder.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// One game in a window of its own over a folder, driven as a player drives it.
class Game {
 public:
  explicit Game(const fs::path& folder, uint32_t seed = 7) {
    host_.SetClockSeed(seed);
    form_ = std::make_unique<TKVForm>(host_, folder);
    form_->StartProgram();
  }
  PlayState& State() { return form_->Game(); }
  HeadlessHost& Host() { return host_; }
  const Bitmap& Picture() { return form_->Machine().screen.ScreenBuffer; }
  void Key(int key) {
    form_->FormKeyDown(key);
    form_->FormKeyUp(key);
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) form_->ThreadedTimer1Timer();
  }
  void ToMenu() {
    Key(kKeySpace);
    Key(kKeySpace);
    Tick();
    ASSERT_EQ(State().GameState, kStateMenu);
  }
  void Choose(int item) {
    State().MenuSelection = item;
    Key(kKeySpace);
    Tick();
  }
  // From the menu: a game whose result is `score`, ended with E, and the name typed.
  void FileResult(int64_t score, const std::string& name) {
    Choose(kMenuStart);
    Tick();  // the level intro, whole in one frame
    ASSERT_EQ(State().GameState, kStatePlay);
    State().progress.CheckpointScore = score;
    Key(kKeyE);
    Tick();
    ASSERT_EQ(State().GameState, kStateNameEntry);
    State().bestPlayers.Slot(10).Name.clear();
    for (char letter : name) {
      Key(letter);
      Tick();
    }
    Key(kKeyEnter);
    Tick();
    ASSERT_EQ(State().GameState, kStateBestPlayers);
    Key(kKeySpace);
    Tick();
    ASSERT_EQ(State().GameState, kStateMenu);
  }
  bool Told(const std::string& part) const {
    for (const std::string& line : host_.Told())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  HeadlessHost host_;
  std::unique_ptr<TKVForm> form_;
};

bool HasName(const BestPlayers& table, const std::string& name) {
  for (const BestPlayerSlot& slot : table.slots)
    if (slot.Name == name) return true;
  return false;
}

// One game files result after result while another, started before them, sits in its menu
// with the old table; its sound switch once saved that old table over all of them.
TEST(SharedTable, TwoGamesInOneFolderKeepEachOthersResults) {
  testing::TempFolder work;
  fs::create_directories(work.Path() / "DATA");
  Game idle(work.Path(), 1);
  idle.ToMenu();
  Game busy(work.Path(), 2);
  busy.ToMenu();
  const std::vector<std::string> names = {"ANA", "BO", "CY", "DI"};
  for (size_t i = 0; i < names.size(); ++i)
    busy.FileResult(900000 - 1000 * static_cast<int64_t>(i), names[i]);

  idle.Choose(kMenuSound);
  ASSERT_EQ(idle.State().SoundEnabled, 1);
  for (const char* name : {"ana", "bo", "cy", "di"})
    EXPECT_TRUE(HasName(idle.State().bestPlayers, name)) << name << " not in the idle game's table";

  Game later(work.Path(), 3);
  for (const char* name : {"ana", "bo", "cy", "di"})
    EXPECT_TRUE(HasName(later.State().bestPlayers, name)) << name << " lost";
  EXPECT_EQ(later.State().bestPlayers.Slot(1).Name, "ana");
  EXPECT_EQ(later.State().SoundEnabled, 1) << "the switch is the game's that saved last";
  // And the busy game, saving again with its own switch, keeps everything too.
  busy.Choose(kMenuSound);
  Game last(work.Path(), 4);
  EXPECT_EQ(last.State().bestPlayers.Slot(4).Name, "di");
  EXPECT_EQ(last.State().SoundEnabled, 1);
}

// A save that cannot be made says so: a line in the terminal naming the file and why, and a
// line over the picture for a few seconds; the next save tries again and, once it can, goes
// through without a word. A folder planted under the file's name fails every save, even root's.
TEST(SharedTable, AFailedSaveIsToldAndShownAndTriedAgain) {
  testing::TempFolder work;
  const fs::path failing = testing::CopyOfBuiltGame(work, "failing");
  const fs::path fine = testing::CopyOfBuiltGame(work, "fine");
  fs::remove(failing / "DATA" / "one.cfg");
  fs::remove(fine / "DATA" / "one.cfg");
  fs::create_directory(failing / "DATA" / "one.cfg");

  Game broken(failing);
  Game healthy(fine);
  EXPECT_TRUE(
      broken.Told("cannot save the best players to " + (failing / "DATA" / "one.cfg").string()))
      << "the start-up save";
  EXPECT_TRUE(healthy.Host().Told().empty());
  broken.ToMenu();
  healthy.ToMenu();
  broken.Tick();
  healthy.Tick();
  // The same game in both windows, but for a strip at the foot of the failing one's picture.
  const Bitmap& shown = broken.Picture();
  const Bitmap& plain = healthy.Picture();
  int firstRow = shown.Height(), changed = 0;
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x)
      if (shown.Row(y)[x] != plain.Row(y)[x]) {
        firstRow = std::min(firstRow, y);
        ++changed;
      }
  EXPECT_GT(changed, 1000) << "no notice over the picture";
  EXPECT_GE(firstRow, shown.Height() - 24) << "the notice covers more than a line";

  // A few seconds later it is gone.
  broken.Tick(kScreenNoticeFrames);
  healthy.Tick(kScreenNoticeFrames);
  const size_t size = static_cast<size_t>(shown.Width()) * shown.Height();
  EXPECT_TRUE(std::equal(shown.Pixels(), shown.Pixels() + size, plain.Pixels()));

  // Every save tries again and says so again; once the way is clear it goes through quietly.
  const size_t toldBefore = broken.Host().Told().size();
  broken.Choose(kMenuSound);
  EXPECT_EQ(broken.Host().Told().size(), toldBefore + 1);
  fs::remove(failing / "DATA" / "one.cfg");
  broken.Choose(kMenuSound);
  EXPECT_EQ(broken.Host().Told().size(), toldBefore + 1);
  EXPECT_TRUE(fs::is_regular_file(failing / "DATA" / "one.cfg"));
}

// The machine as a kernel update or a new host name leaves it: the table stays the player's.
// Injected facts stand for the change; tests/faults/machine_changes.sh makes it for real.
TEST(SharedTable, AnUpdatedOrRenamedMachineKeepsTheTable) {
  testing::TempFolder work;
  fs::create_directories(work.Path() / "DATA");
  {
    Game first(work.Path());
    first.ToMenu();
    first.FileResult(555555, "KEEP");
  }
  SystemFacts updated = ReadLinuxSystemFacts(work.Path());
  updated.MajorVersion += 1;
  updated.BuildNumber += 7;
  updated.ComputerName += "-renamed";
  updated.SystemDiskBytes += 4096;
  HeadlessHost host;
  host.SetSystemFacts(updated);
  TKVForm form(host, work.Path());
  form.StartProgram();
  EXPECT_EQ(form.Game().bestPlayers.Slot(1).Name, "keep");
  EXPECT_FALSE(fs::exists(work.Path() / "DATA" / "one.cfg.foreign"));
  EXPECT_TRUE(host.Told().empty());
}

}  // namespace
}  // namespace kv
