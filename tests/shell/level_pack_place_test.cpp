#include "shell/level_pack_place.h"

#include <gtest/gtest.h>

#include <string>

#include "game/level_pack.h"
#include "game/level_pack_hash.h"

namespace kv {
namespace {

// A pack's file lies beside the built-in levels' one, in the same folder, named from its hash.
TEST(LevelPackPlace, IsBesideTheBuiltInLevelsFileNamedFromTheHash) {
  LevelPack pack = BuiltInLevels();
  pack.Levels.resize(3);
  const std::string name = "levels-" + LevelPackHashText(pack) + ".cfg";
  struct Case {
    SavePlace builtIn;
    std::string expected;
  };
  const Case cases[] = {
      {SavePlace("/games/korvane2"), "DATA\\" + name},  // a portable copy's DATA
      {PlayerSavePlace("/home/ada/.local/share/korvane2"), name},
      {SavePlace("/x", "saves/one.cfg", false), "saves/" + name},
  };
  for (const Case& c : cases) {
    const SavePlace place = LevelPackSavePlace(c.builtIn, pack);
    EXPECT_EQ(place.folder, c.builtIn.folder);
    EXPECT_EQ(place.name, c.expected);
    EXPECT_EQ(place.makeFolder, c.builtIn.makeFolder);
  }
  // Another pack, another file; the same levels, the same file.
  LevelPack other = pack;
  other.Levels[2].TimeLimit += 1;
  EXPECT_NE(LevelPackSavePlace(cases[0].builtIn, other).name, cases[0].expected);
  EXPECT_EQ(LevelPackSavePlace(cases[0].builtIn, pack).name, cases[0].expected);
}

}  // namespace
}  // namespace kv
