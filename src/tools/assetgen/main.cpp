// assetgen: makes the game's DATA folder (pictures, fonts and sounds) from code and the glyph
// shapes of fonts/glyphs.txt, the same bytes on every run and every machine.
//   assetgen --glyphs <glyph file> --out <DATA folder> [--previews <folder>]
//            [--icons <folder>]   (the desktop's icon theme: hicolor/<n>x<n>/apps/korvane2.png)
//            [--page-icons <folder>]   (the web page's: icon-<n>.png)
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "tools/assetgen/data_folder.h"
#include "tools/assetgen/icon.h"
#include "tools/assetgen/preview_scenes.h"
#include "tools/glyph_shapes/glyph_file.h"

int main(int argc, char** argv) {
  std::filesystem::path glyphFile, out, previews, icons, pageIcons;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option == "--glyphs")
      glyphFile = argv[i + 1];
    else if (option == "--out")
      out = argv[i + 1];
    else if (option == "--previews")
      previews = argv[i + 1];
    else if (option == "--icons")
      icons = argv[i + 1];
    else if (option == "--page-icons")
      pageIcons = argv[i + 1];
  }
  if (glyphFile.empty() || out.empty()) {
    std::fprintf(stderr,
                 "usage: assetgen --glyphs <glyph file> --out <DATA folder> [--previews <folder>] "
                 "[--icons <folder>] [--page-icons <folder>]\n");
    return 2;
  }
  std::string why;
  const auto glyphShapes = kv::glyphs::ReadGlyphFile(glyphFile, &why);
  if (!glyphShapes) {
    std::fprintf(stderr, "assetgen: cannot use the glyph file: %s\n", why.c_str());
    return 1;
  }
  const kv::art::AssetSet set = kv::art::MakeAssetSet(*glyphShapes);
  if (!kv::art::WriteDataFolder(out, set)) {
    std::fprintf(stderr, "assetgen: could not write every file into %s\n", out.c_str());
    return 1;
  }
  if (!previews.empty()) {
    std::error_code error;
    std::filesystem::create_directories(previews, error);
    if (error || !kv::art::WritePreviews(previews, set)) {
      std::fprintf(stderr, "assetgen: could not write the previews into %s\n", previews.c_str());
      return 1;
    }
  }
  if (!icons.empty() && !kv::art::WriteIconTheme(icons, kv::art::MakeIcon(set))) {
    std::fprintf(stderr, "assetgen: could not write the icons into %s\n", icons.c_str());
    return 1;
  }
  if (!pageIcons.empty() && !kv::art::WritePageIcons(pageIcons, kv::art::MakeIcon(set))) {
    std::fprintf(stderr, "assetgen: could not write the page's icons into %s\n", pageIcons.c_str());
    return 1;
  }
  return 0;
}
