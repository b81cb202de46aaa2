#include "tools/assetgen/data_folder.h"

#include <system_error>

#include "graphics/data_manifest.h"
#include "sound/sound_bank_file.h"
#include "tools/assetgen/icon.h"
#include "tools/assetgen/sounds.h"

namespace kv::art {

bool WriteDataFolder(const std::filesystem::path& folder, const AssetSet& set) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  bool ok = !error;
  for (const PictureFile& file : PictureFiles(set)) {
    const bool sheet = file.kind == DataKind::kSprite || file.kind == DataKind::kFont;
    const std::vector<uint8_t> bytes =
        sheet ? EncodeSpriteFile(file.image) : EncodeBackdropFile(file.image);
    ok = WriteFileBytes(folder / file.name, bytes) && ok;
  }
  SoundImages sounds;
  for (int id = 0; id < kSoundSlots; ++id) sounds[id] = MakeSoundImage(id);
  ok = WriteFileBytes(folder / kSoundBankFile, EncodeSoundBank(sounds)) && ok;
  // The window's icon, in a form the game reads without an image library.
  ok = WriteFileBytes(folder / kIconFileName, EncodeBmp8(MakeIcon(set))) && ok;
  // Written last: a folder the builder could not finish is not taken for the game's.
  ok = ok && WriteFileBytes(folder / kDataStampFile,
                            std::vector<uint8_t>(kDataStampText.begin(), kDataStampText.end()));
  return ok;
}

}  // namespace kv::art
