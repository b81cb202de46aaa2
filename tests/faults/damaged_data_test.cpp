// The game's pictures, fonts and sounds as a player may find them: the whole DATA folder gone,
// one file missing or damaged, the sound bank cut short. The game must run through every
// screen without a crash, with only what is broken left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_bytes.h"
#include "faults/game_folder_run.h"
#include "graphics/asset_catalogue.h"
#include "graphics/data_manifest.h"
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
    const nlohmann::json end = Run(WalkThrough(work_.Path()));
    EXPECT_EQ(end.at("GameState"), 2);
    EXPECT_EQ(end.at("Terminated"), false);
    const struct {
      const char* step;
      const char* key;
      nlohmann::json expected;
    } kSteps[] = {{"play", "GameState", 0},
                  {"pause", "Paused", true},
                  {"crack", "MenuSelection", 2},
                  {"story", "GameState", 4},
                  {"winners", "GameState", 3}};
    for (const auto& step : kSteps) {
      const nlohmann::json state =
          testing::ReadState(work_.Path() / (std::string("at_") + step.step + ".json"));
      EXPECT_EQ(state.value(step.key, nlohmann::json()), step.expected) << step.step;
    }
  }
};

TEST_F(DamagedData, WithEveryFileTheWalkReachesEveryScreen) {
  CopyBuiltData();
  ExpectEveryScreen();
}

TEST_F(DamagedData, WithoutTheWholeFolderTheGameRunsWithoutPictures) { ExpectEveryScreen(); }

// Every file of the catalogue, how to find its record, and the window's two pictures.
// Every picture of the DATA manifest: the catalogue's sheets and fonts, and the window's two.
std::vector<DataFile> PictureFiles() {
  std::vector<DataFile> files;
  for (const DataFile& file : kDataManifest)
    if (file.Kind != DataKind::kSoundBank && file.Kind != DataKind::kIcon &&
        file.Kind != DataKind::kStamp)
      files.push_back(file);
  return files;
}

// The catalogue's record of a file; null for a window picture.
const SpriteSheet* SheetOf(const AssetCatalogue& assets, const DataFile& file) {
  if (file.Sheet != nullptr) return &(assets.*file.Sheet);
  if (file.Font != nullptr) return &(assets.*file.Font).Glyphs;
  return nullptr;
}

enum class Damage { kMissing, kCutInHalf, kHeaderScrambled };

void PrintTo(Damage damage, std::ostream* os) { *os << static_cast<int>(damage); }

class OnePictureFile : public DamagedData,
                       public ::testing::WithParamInterface<std::tuple<DataFile, Damage>> {
 protected:
  void DamageFile() const {
    const auto& [file, damage] = GetParam();
    const fs::path path = Data() / file.Name;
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
    work_.Write("game/DATA/" + std::string(file.Name), bytes);
  }
};

TEST_P(OnePictureFile, LeavesOnlyItsOwnPictureOutAndTheGameRuns) {
  CopyBuiltData();
  DamageFile();
  const DataFile& file = std::get<0>(GetParam());
  AssetCatalogue assets;
  LoadAssets(assets, Folder());
  for (const DataFile& other : PictureFiles()) {
    const SpriteSheet* sheet = SheetOf(assets, other);
    if (sheet == nullptr) continue;
    EXPECT_EQ(sheet->Loaded, other.Name != file.Name) << other.Name;
  }
  ReleaseAssets(assets);
  ExpectEveryScreen();
}

INSTANTIATE_TEST_SUITE_P(Files, OnePictureFile,
                         ::testing::Combine(::testing::ValuesIn(PictureFiles()),
                                            ::testing::Values(Damage::kMissing, Damage::kCutInHalf,
                                                              Damage::kHeaderScrambled)),
                         [](const ::testing::TestParamInfo<std::tuple<DataFile, Damage>>& param) {
                           std::string name(std::get<0>(param.param).Name);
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
  fs::remove(Data() / kSoundBankFile);
  const nlohmann::json end = Run(kSoundWalk);
  EXPECT_EQ(end.at("SoundEnabled"), true);
  EXPECT_EQ(end.at("GameState"), 2);
  ASSERT_FALSE(end.at("Sounds").empty()) << "the walk asks for no sound";
  for (const nlohmann::json& request : end.at("Sounds")) EXPECT_EQ(request.at("played"), false);
}

TEST_F(SoundBankFile, CutInTheMiddleKeepsTheSoundsBeforeTheCut) {
  CopyBuiltData();
  std::vector<uint8_t> bytes = *ReadFileBytes(Data() / kSoundBankFile, kMaxSoundBankBytes);
  bytes.resize(bytes.size() / 2);
  work_.Write("game/DATA/" + std::string(kSoundBankFile), bytes);
  SoundBank whole;
  LoadSoundBank(whole, testing::BuiltGameFolder());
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
  EXPECT_EQ(Run(kSoundWalk).at("GameState"), 2);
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
  for (const DataFile& file : PictureFiles()) {
    const SpriteSheet* sheet = SheetOf(form.Machine().assets, file);
    if (sheet == nullptr) continue;
    EXPECT_TRUE(sheet->Loaded) << file.Name;
  }
  form.FormDestroy();
  ExpectEveryScreen();
}

}  // namespace
}  // namespace kv
