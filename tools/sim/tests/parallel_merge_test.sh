#!/usr/bin/env bash
# A run split into four shards played at once by GNU parallel on this machine, merged, prints
# byte for byte what the run on one machine prints: a series as text, a league with its player
# tables as JSON.
set -euo pipefail
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {
  local name=$1
  shift
  parallel --will-cite --halt now,fail=1 -j4 \
    "$sim" "$@" --threads 1 --shard {}/4 --partial "$work/$name-{}.json" ::: 0 1 2 3
  "$sim" merge "${json[@]}" "$work/$name"-*.json > "$work/$name-merged"
  "$sim" "$@" "${json[@]}" > "$work/$name-single"
  cmp "$work/$name-single" "$work/$name-merged"
}

json=()
check series 4 16 --tests 2000 --seed 11
json=(--json)
check league --league 1 --seed 12 --days 3 --players
echo "merged shards print the single run"
