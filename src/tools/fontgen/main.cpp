// korvane2-fontgen: remakes the glyph file (fonts/glyphs.txt) the asset builder colours the
// game's fonts from, rendering every shape through FreeType from the DejaVu fonts. Only a
// maintainer who changes a font's look needs it (scripts/remake-fonts).
//   korvane2-fontgen --fonts <folder with the DejaVu fonts> --out <glyph file>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "tools/fontgen/render_glyphs.h"
#include "tools/glyph_shapes/glyph_file.h"

namespace {

// Writes beside the file and renames over it, so that a failed run leaves the old file whole.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path partial = path;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) return false;
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) std::filesystem::remove(partial, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path fonts, out;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option == "--fonts")
      fonts = argv[i + 1];
    else if (option == "--out")
      out = argv[i + 1];
  }
  if (fonts.empty() || out.empty()) {
    std::fprintf(stderr, "usage: korvane2-fontgen --fonts <dejavu folder> --out <glyph file>\n");
    return 2;
  }
  const auto shapes = kv::fontgen::RenderGlyphShapes(fonts);
  if (!shapes) {
    std::fprintf(stderr, "korvane2-fontgen: cannot render the glyphs from the DejaVu fonts in %s\n",
                 fonts.c_str());
    return 1;
  }
  if (!WriteWhole(out, kv::glyphs::FormatGlyphFile(*shapes))) {
    std::fprintf(stderr, "korvane2-fontgen: could not write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
