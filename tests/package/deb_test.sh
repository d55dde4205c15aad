# scripts/package makes two .debs: tavelorn, the game in /usr/games with what a desktop needs,
# and tavelorn-sim, the simulator with only the C and C++ libraries as dependencies. Each holds
# exactly what its component installs, and lintian finds no error, no warning and no missing
# hardening in either.
source "$(dirname "$0")/common.sh"
package_build=$build/one/build-deb
arch=$(dpkg --print-architecture)

field()
{
    dpkg-deb --field "$build/one/build-deb/debs/$1_${version}_$arch.deb" "$2"
}
# The package names of a Depends field, one a line.
depends()
{
    field "$1" Depends | tr ',' '\n' | awk '{ print $1 }' | sort -u
}

for package in tavelorn tavelorn-sim; do
    [ "$(field $package Package)" = $package ] || fail "Package: $(field $package Package)"
    [ "$(field $package Version)" = "$version" ] || fail "$package's Version: $(field $package Version)"
done
[ "$(field tavelorn Section)" = games ] || fail "tavelorn's Section: $(field tavelorn Section)"
for library in libc6 libstdc++6 libqt6widgets6 libqt6printsupport6 libqt6svg6; do
    depends tavelorn | grep -qx "$library" || fail "tavelorn's Depends lacks $library"
done
for package in qt6-wayland fonts-liberation fonts-urw-base35; do
    grep -q "\b$package\b" <<< "$(field tavelorn Recommends)" || fail "tavelorn's Recommends lacks $package"
done
# libgcc-s1 is a dependency of libstdc++6 itself.
unexpected=$(depends tavelorn-sim | grep -vxE 'libc6|libstdc\+\+6|libgcc-s1' || true)
[ -z "$unexpected" ] || fail "tavelorn-sim depends on $unexpected"
[ -z "$(field tavelorn-sim Recommends)" ] || fail "tavelorn-sim recommends $(field tavelorn-sim Recommends)"

# Each package holds exactly the files its component installs, under /usr.
for pair in tavelorn=game tavelorn-sim=sim; do
    package=${pair%=*}
    component=${pair#*=}
    root=$scratch/$component
    DESTDIR=$root cmake --install "$package_build" --component $component > /dev/null
    diff -u <(cd "$root" && find . -type f -printf '/%P\n' | sort) \
        <(dpkg-deb --contents "$package_build/debs/${package}_${version}_$arch.deb" \
            | awk '$1 !~ /^d/ { print substr($6, 2) }' | sort) \
        || fail "$package's files differ from what the $component component installs"
done
# The desktop entry starts the game where the package puts it.
exec_line=$(grep '^Exec=' "$scratch/game/usr/share/applications/$appid.desktop")
[ "$exec_line" = "Exec=/usr/games/tavelorn %f" ] || fail "the desktop entry reads $exec_line"
[ -x "$scratch/game/usr/games/tavelorn" ] || fail "no game at /usr/games/tavelorn"

lintian --info --display-level '>=pedantic' --fail-on error,warning "$package_build"/debs/*.deb \
    > "$scratch/lintian" 2>&1 || { cat "$scratch/lintian"; fail "lintian"; }
! grep 'hardening-' "$scratch/lintian" || fail "lintian finds hardening missing"
