#!/usr/bin/env bash
# The page's sound bank, encoded twice from the same DATA, is the same bytes: its hashed name,
# and so every browser's kept copy, lasts from one build to the next.
# Usage: sounds_reproducible.sh WEB_SITE_TOOL DATA_BANK
set -euo pipefail
tool="$1"
bank="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$tool" sounds "$bank" "$work/first.sf" 32
python3 "$tool" sounds "$bank" "$work/second.sf" 32
if ! cmp "$work/first.sf" "$work/second.sf"; then
  echo "the same waves encoded twice gave two different banks" >&2
  exit 1
fi
[ -s "$work/first.sf" ] || { echo "the bank came out empty" >&2; exit 1; }
