// The game's pictures, fonts and sounds as a player may find them: the whole DATA folder gone,
// one file missing or damaged, the sound bank cut short. The game must run through every
// screen without a crash, with only what is broken left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_bytes.h"
#include "faults/game_folder_run.h"
#include "graphics/asset_catalogue.h"
#include "graphics/sprite_file_format.h"
#include "platform/headless_host.h"
#include "shell/kv_form.h"
#include "sound/sound_bank.h"

namespace kv {
namespace {

using testing::GameFolderRun;
namespace fs = std::filesystem;

// Title, start page, menu, a game (moves, a pause, E), the Crack Level preview, the story and
// the best players, with the screen noted at each step.
std::string WalkThrough(const fs::path& states) {
  const std::string at = (states / "at").string();
  return "0 press Space\n"  // title: the start page
         "1 press Space\n"  // the menu
         "2 press Space\n"  // Start: the level intro, then play
         "4 down Right\n8 up Right\n9 down Up\n13 up Up\n"
         "13 state " +
         at +
         "_play.json\n"
         "14 press P\n15 state " +
         at +
         "_pause.json\n16 press Space\n"
         "17 down Left\n21 up Left\n"
         "22 press E\n"                // the game ends: the menu
         "24 down Down\n25 up Down\n"  // Crack Level and its preview
         "26 state " +
         at +
         "_crack.json\n"
         "27 down Down\n28 up Down\n29 press Space\n"  // the story
         "30 state " +
         at +
         "_story.json\n"
         "31 press Space\n"                            // the menu again
         "32 down Down\n33 up Down\n34 press Space\n"  // the best players
         "35 state " +
         at +
         "_winners.json\n"
         "36 press Space\n";
}

class DamagedData : public GameFolderRun {
 protected:
  // Walks the whole game and checks the screen at every step.
  void ExpectEveryScreen() {
    const std::string end = Run(WalkThrough(work_.Path()));
    EXPECT_TRUE(Has(end, "\"GameState\": 2")) << end;
    EXPECT_TRUE(Has(end, "\"Terminated\": false")) << end;
    const struct {
      const char* step;
      const char* expected;
    } kSteps[] = {{"play", "\"GameState\": 0"},
                  {"pause", "\"Paused\": true"},
                  {"crack", "\"MenuSelection\": 2"},
                  {"story", "\"GameState\": 4"},
                  {"winners", "\"GameState\": 3"}};
    for (const auto& step : kSteps) {
      const auto json =
          ReadFileBytes(work_.Path() / (std::string("at_") + step.step + ".json"), 1 << 20);
      ASSERT_TRUE(json) << step.step;
      EXPECT_TRUE(Has({json->begin(), json->end()}, step.expected)) << step.step;
    }
  }
};

TEST_F(DamagedData, WithEveryFileTheWalkReachesEveryScreen) {
  CopyBuiltData();
  ExpectEveryScreen();
}

TEST_F(DamagedData, WithoutTheWholeFolderTheGameRunsWithoutPictures) { ExpectEveryScreen(); }

// Every file of the catalogue, how to find its record, and the window's two pictures.
struct PictureFile {
  const char* name;
  const SpriteSheet* (*sheet)(const AssetCatalogue&);  // null: a window picture
};

#define KV_SHEET(file, member)                              \
  PictureFile {                                             \
    file, [](const AssetCatalogue& a) { return &a.member; } \
  }
#define KV_FONT(file, member)                                      \
  PictureFile {                                                    \
    file, [](const AssetCatalogue& a) { return &a.member.Glyphs; } \
  }

const PictureFile kPictureFiles[] = {
    KV_SHEET("fr_up3.cnz", frUp3),
    KV_SHEET("fr_dn2.cnz", frDn2),
    KV_SHEET("fr_lf2.cnz", frLf2),
    KV_SHEET("fr_rt2.cnz", frRt2),
    KV_SHEET("Field9.bg", field9),
    KV_SHEET("Menu_BG7.bg", menuBG7),
    KV_SHEET("Menu_BA7.bg", menuBA7),
    KV_SHEET("fm6.cnz", fm6),
    KV_SHEET("Keybrd2.cnz", keybrd2),
    KV_SHEET("FldKbrd2.cnz", fldKbrd2),
    KV_SHEET("Treas10.cnz", treas10),
    KV_SHEET("Treas11r.cnz", treas11r),
    KV_SHEET("cbw.cnz", cbw),
    KV_SHEET("CBXXX.cnz", cbxxx),
    KV_SHEET("CBXXXS.cnz", cbxxxs),
    KV_SHEET("sh.cnz", sh),
    KV_SHEET("brk09.cnz", brk09),
    KV_SHEET("Heart.cnz", heart),
    KV_SHEET("Clsm.cnz", clsm),
    KV_SHEET("Key.cnz", key),
    KV_FONT("FNT6MWB.cnz", fnt6MWB),
    KV_FONT("FNT6SWBB.cnz", fnt6SWBB),
    KV_FONT("FNT6SWB.cnz", fnt6SWB),
    KV_FONT("FNT6SGB.cnz", fnt6SGB),
    KV_FONT("FNT6SRB.cnz", fnt6SRB),
    KV_FONT("FNT6SYB.cnz", fnt6SYB),
    KV_FONT("FNT6SCB.cnz", fnt6SCB),
    {"Title.bg", nullptr},
    {"Start.bg", nullptr},
};

#undef KV_SHEET
#undef KV_FONT

void PrintTo(const PictureFile& file, std::ostream* os) { *os << file.name; }

enum class Damage { kMissing, kCutInHalf, kHeaderScrambled };

void PrintTo(Damage damage, std::ostream* os) { *os << static_cast<int>(damage); }

class OnePictureFile : public DamagedData,
                       public ::testing::WithParamInterface<std::tuple<PictureFile, Damage>> {
 protected:
  void DamageFile() const {
    const auto& [file, damage] = GetParam();
    const fs::path path = Data() / file.name;
    std::vector<uint8_t> bytes = *ReadFileBytes(path, kMaxSheetFileBytes);
    switch (damage) {
      case Damage::kMissing:
        fs::remove(path);
        return;
      case Damage::kCutInHalf:
        bytes.resize(bytes.size() / 2);
        break;
      case Damage::kHeaderScrambled:
        for (size_t i = 10; i < 54; ++i) bytes[i] = static_cast<uint8_t>(bytes[i] * 37 + i);
        break;
    }
    work_.Write("game/DATA/" + std::string(file.name), bytes);
  }
};

TEST_P(OnePictureFile, LeavesOnlyItsOwnPictureOutAndTheGameRuns) {
  CopyBuiltData();
  DamageFile();
  const PictureFile& file = std::get<0>(GetParam());
  AssetCatalogue assets;
  LoadAssets(assets, Folder());
  for (const PictureFile& other : kPictureFiles) {
    if (other.sheet == nullptr) continue;
    EXPECT_EQ(other.sheet(assets)->Loaded, other.name != std::string(file.name)) << other.name;
  }
  ReleaseAssets(assets);
  ExpectEveryScreen();
}

INSTANTIATE_TEST_SUITE_P(
    Files, OnePictureFile,
    ::testing::Combine(::testing::ValuesIn(kPictureFiles),
                       ::testing::Values(Damage::kMissing, Damage::kCutInHalf,
                                         Damage::kHeaderScrambled)),
    [](const ::testing::TestParamInfo<std::tuple<PictureFile, Damage>>& param) {
      std::string name = std::get<0>(param.param).name;
      for (char& c : name)
        if (c == '.') c = '_';
      const Damage damage = std::get<1>(param.param);
      return name + (damage == Damage::kMissing     ? "_Missing"
                     : damage == Damage::kCutInHalf ? "_CutInHalf"
                                                    : "_HeaderScrambled");
    });

// The sound switched on in the menu, then a game with footsteps, with the bank as found.
constexpr const char* kSoundWalk =
    "0 press Space\n1 press Space\n"
    "2 down Down\n3 up Down\n3 down Down\n4 up Down\n4 down Down\n5 up Down\n5 down Down\n"
    "6 up Down\n6 press Space\n"               // Sound on
    "7 down Down\n8 up Down\n8 press Space\n"  // Start (Down from Sound passes Exit to Start)
    "10 down Right\n20 up Right\n21 press E\n";

class SoundBankFile : public GameFolderRun {};

TEST_F(SoundBankFile, MissingLeavesTheGameSilent) {
  CopyBuiltData();
  fs::remove(Data() / "one.sf");
  const std::string end = Run(kSoundWalk);
  EXPECT_TRUE(Has(end, "\"SoundEnabled\": true")) << end;
  EXPECT_TRUE(Has(end, "\"GameState\": 2")) << end;
  EXPECT_FALSE(Has(end, "\"played\": true")) << end;
}

TEST_F(SoundBankFile, CutInTheMiddleKeepsTheSoundsBeforeTheCut) {
  CopyBuiltData();
  std::vector<uint8_t> bytes = *ReadFileBytes(Data() / "one.sf", kMaxSoundBankBytes);
  bytes.resize(bytes.size() / 2);
  work_.Write("game/DATA/one.sf", bytes);
  SoundBank whole;
  LoadSoundBank(whole, BuiltData().parent_path());
  SoundBank cut;
  LoadSoundBank(cut, Folder());
  // The sounds before the cut load as they are; from the cut record on every slot is empty.
  int kept = 0;
  bool cutReached = false;
  for (size_t id = 0; id < kSoundSlots; ++id) {
    if (cut.slots[id].Length > 0) {
      EXPECT_FALSE(cutReached) << id;
      EXPECT_EQ(cut.slots[id].Data, whole.slots[id].Data) << id;
      ++kept;
    } else if (whole.slots[id].Length > 0) {
      cutReached = true;
    }
  }
  EXPECT_GT(kept, 0);
  EXPECT_TRUE(cutReached);
  const std::string end = Run(kSoundWalk);
  EXPECT_TRUE(Has(end, "\"GameState\": 2")) << end;
}

// Start-up names every file it skipped and why, the sound bank and the window's pictures
// included, and skips nothing else: the game then runs through every screen.
TEST_F(DamagedData, NamesEachSkippedFileWithWhyAndSkipsOnlyThose) {
  CopyBuiltData();
  std::vector<uint8_t> bank = *ReadFileBytes(Data() / "one.sf", kMaxSoundBankBytes);
  bank[0] = bank[1] = bank[2] = bank[3] = 0xFF;  // the first sound's length: -1
  work_.Write("game/DATA/one.sf", bank);
  fs::remove(Data() / "Title.bg");
  const std::vector<uint8_t> start = *ReadFileBytes(Data() / "Start.bg", kMaxSheetFileBytes);
  work_.Write("game/DATA/Start.bg", {start.begin(), start.begin() + 10});

  HeadlessHost host;
  TKVForm form(host, Folder());
  form.StartProgram();
  EXPECT_EQ(form.SkippedFiles(),
            (std::vector<std::string>{"DATA/one.sf: damaged: sound 0 has a negative length",
                                      "DATA/Title.bg: cannot open: No such file or directory",
                                      "DATA/Start.bg: damaged: shorter than its trailer"}));
  for (const PictureFile& file : kPictureFiles) {
    if (file.sheet == nullptr) continue;
    EXPECT_TRUE(file.sheet(form.Machine().assets)->Loaded) << file.name;
  }
  form.FormDestroy();
  ExpectEveryScreen();
}

}  // namespace
}  // namespace kv
