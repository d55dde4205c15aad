#!/usr/bin/env bash
# The layering check passes on the project and fails on a tree with a Qt header under src/core.
set -euo pipefail
check=$1
"$check" > /dev/null
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/core/match" "$tree/src/ui/match"
printf '#include "core/match/clock.h"\n' > "$tree/src/ui/match/window.cpp"
printf '#include <vector>\n' > "$tree/src/core/match/clock.cpp"
"$check" "$tree" > /dev/null
printf '#include <QString>\n' >> "$tree/src/core/match/clock.cpp"
if "$check" "$tree" > "$tree/out"; then
  echo "a Qt header under src/core was not caught"
  exit 1
fi
grep -q 'src/core/match/clock.cpp:2:#include <QString>' "$tree/out"
