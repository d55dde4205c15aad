# Shared by the package tests: the arguments, a scratch folder removed at the end, and the build
# installed under it as a package would install it.
set -euo pipefail
build=$1
appid=$2
version=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail()
{
    echo "FAIL: $*" >&2
    exit 1
}

# Installs the build under $scratch/root with the prefix /usr; sets $root.
install_tree()
{
    root=$scratch/root
    DESTDIR=$root cmake --install "$build" --prefix /usr > /dev/null
}
