/*
 * Reads the icon's file, decodes it as a BMP and hands the host its pixels as 32-bit values with
 * the picture's size. A file that cannot be read or decoded, or an empty picture, returns before
 * the host is touched.
 */
#include "app/window_icon.h"

#include <string>

#include "base/data_path.h"
#include "base/file_bytes.h"
#include "graphics/bmp_reader.h"
#include "graphics/data_manifest.h"
#include "graphics/icon_pixels.h"
#include "graphics/sprite_file_format.h"
#include "platform/sdl/sdl_host.h"

namespace kv {

void SetWindowIcon(SdlHost& host, const std::filesystem::path& gameFolder) {
  const auto bytes = ReadFileBytes(
      ResolveGamePath(gameFolder, std::string("DATA/") + kIconFileName), kMaxSheetFileBytes);
  if (!bytes) return;
  const auto picture = ReadBmp8(*bytes);
  if (!picture || picture->Empty()) return;
  const std::vector<uint32_t> pixels = IconPixels(*picture);
  host.SetIcon(pixels.data(), picture->Width(), picture->Height());
}

}  // namespace kv
