# The two builds of the same tree, in different folders at different times, made the same .debs
# byte for byte.
source "$(dirname "$0")/common.sh"
for package in tavelorn tavelorn-sim; do
    name=${package}_${version}_$(dpkg --print-architecture).deb
    cmp "$build/one/build-deb/debs/$name" "$build/two/build-deb/debs/$name" \
        || fail "$name differs between two builds"
done
