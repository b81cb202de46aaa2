#include "shell/level_pack_place.h"

#include "game/level_pack_hash.h"

namespace kv {

SavePlace LevelPackSavePlace(const SavePlace& builtIn, const LevelPack& pack) {
  SavePlace place = builtIn;
  // The name may lead through a folder of the place ("DATA\one.cfg"): only its last part changes.
  const size_t slash = place.name.find_last_of("\\/");
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  place.name = place.name.substr(0, start) + "levels-" + LevelPackHashText(pack) + ".cfg";
  return place;
}

}  // namespace kv
