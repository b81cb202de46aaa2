#!/usr/bin/env bash
# Fails when a test of the build tree carries none of the run labels, naming it.
#   check_test_labels.sh CTEST BUILD_DIR LABEL...
set -euo pipefail
ctest="$1" build="$2"
shift 2
labels="$(IFS='|'; echo "$*")"
names() {  # the test names ctest lists, with any extra arguments
  "$ctest" --test-dir "$build" -N "$@" | sed -n 's/^ *Test *#[0-9]*: //p' | sort
}
all="$(names)"
labelled="$(names -L "^($labels)\$")"
[ -n "$all" ] || { echo "no tests listed in $build" >&2; exit 1; }
unlabelled="$(comm -23 <(echo "$all") <(echo "$labelled"))"
if [ -n "$unlabelled" ]; then
  echo "tests without a label ($labels); give them one in their CMakeLists.txt:" >&2
  echo "$unlabelled" >&2
  exit 1
fi
echo "every test labelled one of: $labels"
