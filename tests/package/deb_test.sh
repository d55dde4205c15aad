# cpack makes a .deb that installs the same tree as `cmake --install`, with its library
# dependencies worked out and the Recommends of the Wayland platform and the fonts.
source "$(dirname "$0")/common.sh"
install_tree

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/deb" > "$scratch/cpack.log" 2>&1 \
    || { cat "$scratch/cpack.log"; fail "cpack -G DEB"; }
debs=("$scratch"/deb/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb"
deb=${debs[0]}

field()
{
    dpkg-deb --field "$deb" "$1"
}
[ "$(field Package)" = tavelorn ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6widgets6 libqt6printsupport6 libqt6svg6; do
    grep -q "\b$library\b" <<< "$depends" || fail "Depends lacks $library: $depends"
done
for package in qt6-wayland fonts-liberation fonts-urw-base35; do
    grep -q "\b$package\b" <<< "$(field Recommends)" || fail "Recommends lacks $package"
done

# The package holds exactly the installed files, under /usr.
diff -u <(cd "$root" && find . -type f -printf '/%P\n' | sort) \
    <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print substr($6, 2) }' | sort) \
    || fail "the package's files differ from the installed tree"
