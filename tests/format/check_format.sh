#!/bin/sh
# Fails when a C++ source of the repository is not laid out as the committed .clang-format
# writes it, naming each such file. A hand-aligned table keeps its layout between
# `// clang-format off` and `// clang-format on`. Usage: check_format.sh REPO_DIR
set -eu
root=${1:?usage: check_format.sh REPO_DIR}
cd "$root"
command -v clang-format >/dev/null || { echo "check_format: clang-format is not installed"; exit 2; }
# Only what git tracks: build trees and the browser tests' node_modules are not ours.
[ -n "$(git ls-files '*.cpp' '*.h')" ] || { echo "check_format: no sources under $root"; exit 2; }
# One run over every file (the names passed whole, spaces and all); its complaints name
# file:line:column.
if report=$(git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror 2>&1); then
  exit 0
fi
echo "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/\1/p' | sort -u |
  while read -r file; do echo "$file: not as clang-format lays it out (clang-format -i $file)"; done
exit 1
