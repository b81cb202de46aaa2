#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace kv {

// Where the best-players file is kept: a folder, to which the fingerprint binds the file, and
// the file's name inside it. A game folder is itself a save place, the portable one: the file
// sits in its DATA folder, as it always has.
struct SavePlace {
  SavePlace(const std::filesystem::path& gameFolder)  // NOLINT: a game folder is a place
      : folder(gameFolder), name("DATA\\one.cfg") {}
  SavePlace(std::filesystem::path folder_, std::string name_, bool makeFolder_)
      : folder(std::move(folder_)), name(std::move(name_)), makeFolder(makeFolder_) {}

  // The file's path now (names inside the folder match case-insensitively).
  std::filesystem::path File() const;

  std::filesystem::path folder;
  std::string name;
  // The player's own folder is made (mode 0700) when a save finds it missing.
  bool makeFolder = false;
};

// Makes the player's own folder when it is missing (a first start, or the player cleared it
// while the game ran); a game folder is never made. False when the folder could not be made.
bool PrepareSavePlace(const SavePlace& place);

// The place in the player's own folder, $XDG_DATA_HOME/korvane2 (by default
// ~/.local/share/korvane2), holding "one.cfg".
SavePlace PlayerSavePlace(const std::filesystem::path& playerDataFolder);

// Whether a save into the game folder's DATA folder can succeed for this process.
bool CanWriteGameData(const std::filesystem::path& gameFolder);

// A portable copy whose DATA folder can be written keeps its file there. An installed copy
// (shared by every user of the machine, even when its owner could write it) and a copy that
// cannot be written save into the player's folder; without a home folder there is nowhere
// else to go, and the game folder stays the place (its saves fail quietly, as they always did).
SavePlace ChooseSavePlace(const std::filesystem::path& gameFolder, bool installed,
                          const std::optional<std::filesystem::path>& playerDataFolder);

}  // namespace kv
