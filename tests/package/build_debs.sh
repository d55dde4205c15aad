# Copies the tree, without its build folders, to two folders and runs scripts/package in each,
# the second started a few seconds after the first: the .debs are left in
# DEBS/{one,two}/build-deb/debs.
set -euo pipefail
source=$1
debs=$2
rm -rf "$debs"
mkdir -p "$debs/one" "$debs/two"
for copy in one two; do
    tar -C "$source" --exclude='./build*' -cf - . | tar -C "$debs/$copy" -xf -
done
"$debs/one/scripts/package" > "$debs/one.log" 2>&1 &
sleep 3
status=0
"$debs/two/scripts/package" > "$debs/two.log" 2>&1 || status=$?
wait $! || { cat "$debs/one.log"; exit 1; }
[ $status = 0 ] || { cat "$debs/two.log"; exit 1; }
