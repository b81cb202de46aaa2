#include "persist/save_place.h"

#include <unistd.h>

#include "base/data_path.h"
#include "base/user_folders.h"

namespace kv {

std::filesystem::path SavePlace::File() const { return ResolveGamePath(folder, name); }

bool PrepareSavePlace(const SavePlace& place) {
  return !place.makeFolder || MakePrivateFolder(place.folder);
}

SavePlace PlayerSavePlace(const std::filesystem::path& playerDataFolder) {
  return SavePlace(playerDataFolder, "one.cfg", true);
}

bool CanWriteGameData(const std::filesystem::path& gameFolder) {
  const std::filesystem::path data = ResolveGamePath(gameFolder, "DATA");
  // A new file is made beside the old one and renamed over it: the folder must take new files.
  return access(data.c_str(), W_OK | X_OK) == 0;
}

SavePlace ChooseSavePlace(const std::filesystem::path& gameFolder, bool installed,
                          const std::optional<std::filesystem::path>& playerDataFolder) {
  if (!installed && CanWriteGameData(gameFolder)) return SavePlace(gameFolder);
  if (playerDataFolder) return PlayerSavePlace(*playerDataFolder);
  return SavePlace(gameFolder);
}

}  // namespace kv
