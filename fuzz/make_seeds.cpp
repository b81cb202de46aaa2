// kv-fuzz-seeds OUT DATA: writes the seed corpus of the fuzz targets into OUT/<target>/, made by
// the game's own writers: small sprite and backdrop files from the picture writers and two of
// the asset builder's files from DATA, sound banks of synthesised waves, and best-players files
// saved for the fuzzers' fixed machine, and level packs from the pack writer.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "base/file_bytes.h"
#include "fuzz/fuzz_system_facts.h"
#include "game/level_pack.h"
#include "game/level_pack_writer.h"
#include "graphics/sprite_file_format.h"
#include "persist/best_players_file.h"
#include "persist/default_best_players.h"
#include "sound/sound_bank_file.h"
#include "tools/assetgen/sounds.h"
#include "tools/assetgen/synth.h"
#include "tools/picture_writers/picture_writers.h"

namespace {

namespace fs = std::filesystem;

// Frames whose rows mix colours with transparent runs short and long, so that the sprite
// writer codes skip runs.
kv::SheetImage Sheet(int frames, int width, int height) {
  kv::SheetImage sheet;
  sheet.FrameCount = frames;
  sheet.FrameWidth = width;
  sheet.FrameHeight = height;
  sheet.OffsetX = 3;
  sheet.OffsetY = -2;
  sheet.Picture.Resize(width, frames * height);
  for (int y = 0; y < frames * height; ++y)
    for (int x = 0; x < width; ++x)
      sheet.Picture.Row(y)[x] = (x + y) % 7 < 3 ? 0 : static_cast<uint8_t>(1 + (x * 5 + y) % 250);
  return sheet;
}

std::vector<uint8_t> Wave(double seconds, double hz, bool loop) {
  kv::art::Buffer buffer(seconds, loop);
  kv::art::AddBell(buffer, 0, hz, seconds, 0.8);
  kv::art::Finish(buffer, 0.9);
  return kv::art::EncodeWave(buffer);
}

bool Save(const fs::path& file, const std::vector<uint8_t>& bytes) {
  fs::create_directories(file.parent_path());
  return kv::WriteFileBytes(file, bytes);
}

bool SpriteSeeds(const fs::path& out, const fs::path& data) {
  const fs::path dir = out / "fuzz_sprite_sheet";
  bool ok = Save(dir / "three_frames.cnz", kv::EncodeSpriteFile(Sheet(3, 13, 5))) &&
            Save(dir / "one_frame.bg", kv::EncodeBackdropFile(Sheet(1, 24, 9))) &&
            Save(dir / "wide_frames.cnz", kv::EncodeSpriteFile(Sheet(2, 40, 3)));
  for (const char* name : {"fr_dn2.cnz", "FNT6SWB.cnz"}) {
    const auto bytes = kv::ReadFileBytes(data / name, kv::kMaxSheetFileBytes);
    ok = ok && bytes && Save(dir / name, *bytes);
  }
  return ok;
}

bool SoundSeeds(const fs::path& out) {
  const fs::path dir = out / "fuzz_sound_bank";
  kv::SoundImages images;
  images[1] = Wave(0.02, 440, false);
  images[2] = Wave(0.01, 880, true);
  images[5] = Wave(0.015, 220, false);
  const std::vector<uint8_t> bank = kv::EncodeSoundBank(images);
  // The same bank cut in the middle of its third record.
  const std::vector<uint8_t> cut(bank.begin(),
                                 bank.begin() + static_cast<long>(bank.size() * 2 / 3));
  return Save(dir / "three_sounds.sf", bank) && Save(dir / "cut.sf", cut);
}

bool BestPlayersSeeds(const fs::path& out, const fs::path& work) {
  const fs::path dir = out / "fuzz_best_players";
  fs::create_directories(work / "DATA");
  const fs::path saved = work / "DATA" / "one.cfg";
  kv::Random random;
  kv::SaveBestPlayers(kv::DefaultBestPlayers(), 0, 1, work, random, kv::fuzz::FixedSystemFacts());
  const auto defaults = kv::ReadFileBytes(saved, kv::kMaxBestPlayersFileBytes);
  kv::BestPlayers table = kv::DefaultBestPlayers();
  table.Slot(1) = {"Fifteen Letters", 123456789, 11};
  table.Slot(10) = {"9 lives", 5, 1};
  kv::SaveBestPlayers(table, 1, 7, work, random, kv::fuzz::FixedSystemFacts());
  const auto own = kv::ReadFileBytes(saved, kv::kMaxBestPlayersFileBytes);
  return defaults && own && Save(dir / "defaults.cfg", *defaults) &&
         Save(dir / "own_table.cfg", *own);
}

bool Save(const fs::path& file, const std::string& text) {
  return Save(file, std::vector<uint8_t>(text.begin(), text.end()));
}

// The built-in levels, one level of them, the same with Windows line ends, and two cut short:
// inside a row and inside the header.
bool LevelPackSeeds(const fs::path& out) {
  const fs::path dir = out / "fuzz_level_pack";
  const std::string all = kv::WriteLevelPack(kv::BuiltInLevels());
  kv::LevelPack one = kv::BuiltInLevels();
  one.Levels.resize(1);
  const std::string first = kv::WriteLevelPack(one);
  std::string windows;
  for (const char c : first) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return Save(dir / "built_in.kvl", all) && Save(dir / "one_level.kvl", first) &&
         Save(dir / "windows.kvl", windows) &&
         Save(dir / "cut_in_a_row.kvl", first.substr(0, first.size() - 20)) &&
         Save(dir / "cut_header.kvl", first.substr(0, 9));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: kv-fuzz-seeds OUT DATA\n", stderr);
    return 2;
  }
  const fs::path out = argv[1];
  const fs::path work = out / "work";
  const bool ok = SpriteSeeds(out, argv[2]) && SoundSeeds(out) && BestPlayersSeeds(out, work) &&
                  LevelPackSeeds(out);
  fs::remove_all(work);
  if (!ok) std::fputs("kv-fuzz-seeds: cannot write the seeds\n", stderr);
  return ok ? 0 : 1;
}
