#!/usr/bin/env bash
# The committed glyph file is exactly what korvane2-fontgen renders with this machine's FreeType
# and DejaVu fonts: a change of either that moves a pixel shows here, not in the game's pictures.
#   remakes_glyphs.sh <korvane2-fontgen> <DejaVu folder> <committed glyph file>
set -euo pipefail
tool="$1" fonts="$2" committed="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$tool" --fonts "$fonts" --out "$work/glyphs.txt"
if ! cmp "$committed" "$work/glyphs.txt"; then
  echo "korvane2-fontgen renders other glyphs than $committed holds:" >&2
  diff "$committed" "$work/glyphs.txt" | head -40 >&2
  echo "(scripts/remake-fonts remakes the file where that is meant)" >&2
  exit 1
fi
