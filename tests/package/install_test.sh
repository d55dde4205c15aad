# Every file a desktop needs is installed where the desktop looks for it, passes the desktop's
# own validators, and the installed programs run from where they were installed.
source "$(dirname "$0")/common.sh"
install_tree

expected=(
    usr/games/tavelorn
    usr/bin/tavelorn-sim
    "usr/share/applications/$appid.desktop"
    "usr/share/metainfo/$appid.metainfo.xml"
    "usr/share/mime/packages/$appid.xml"
    "usr/share/icons/hicolor/scalable/apps/$appid.svg"
    usr/share/man/man6/tavelorn.6.gz
    usr/share/man/man6/tavelorn-sim.6.gz
    usr/share/bash-completion/completions/tavelorn-sim
    usr/share/doc/tavelorn/copyright
    usr/share/doc/tavelorn/changelog.gz
    usr/share/doc/tavelorn-sim/copyright
    usr/share/doc/tavelorn-sim/changelog.gz
)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$appid.png")
done
diff -u <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) \
    || fail "the installed files differ from the expected list"

for size in "${sizes[@]}"; do
    file "$root/usr/share/icons/hicolor/${size}x${size}/apps/$appid.png" | grep -q "PNG image data, $size x $size," \
        || fail "the ${size}x${size} icon is not a PNG of that size"
done

desktop-file-validate "$root/usr/share/applications/$appid.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$appid.metainfo.xml" \
    || fail "appstreamcli validate"
# The software centre shows captions of at most 50 characters, and each screenshot is one of the
# repository's pictures, where the project's site serves it.
metainfo=$root/usr/share/metainfo/$appid.metainfo.xml
while read -r caption; do
    [ ${#caption} -le 50 ] || fail "the caption '$caption' is longer than 50 characters"
done < <(sed -n 's|.*<caption>\(.*\)</caption>.*|\1|p' "$metainfo")
images=$(sed -n 's|.*<image[^>]*>.*/raw/main/\(.*\)</image>.*|\1|p' "$metainfo")
[ -n "$images" ] || fail "no screenshot names a file of the repository"
for image in $images; do
    [ -f "$(dirname "$0")/../../$image" ] || fail "the screenshot $image is not in the repository"
done
grep -qx "Icon=$appid" "$root/usr/share/applications/$appid.desktop" || fail "the desktop entry names another icon"

# The file type is read by the desktop's own database tool, which then maps the name to it...
mkdir -p "$scratch/mime/packages"
cp "$root/usr/share/mime/packages/$appid.xml" "$scratch/mime/packages/"
XDG_DATA_DIRS=$scratch update-mime-database "$scratch/mime"
grep -qx 'application/x-tavelorn:\*\.tavelorn' "$scratch/mime/globs" || fail "no glob for .tavelorn files"
# ... and the desktop's database of handlers gives the game as the one that opens it.
mkdir -p "$scratch/applications"
cp "$root/usr/share/applications/$appid.desktop" "$scratch/applications/"
update-desktop-database "$scratch/applications"
grep -qx "application/x-tavelorn=$appid.desktop;" "$scratch/applications/mimeinfo.cache" \
    || fail "the desktop entry does not open saved Tests"

[ "$("$root/usr/bin/tavelorn-sim" --version)" = "tavelorn-sim $version" ] || fail "tavelorn-sim --version"
[ "$("$root/usr/games/tavelorn" --version 2> /dev/null)" = "tavelorn $version" ] || fail "tavelorn --version"
"$root/usr/games/tavelorn" --help 2> /dev/null | grep -q -- '--version' || fail "tavelorn --help"
"$root/usr/bin/tavelorn-sim" 4 16 --tests 20 --seed 1 > "$scratch/summary" || fail "a short run of tavelorn-sim"
grep -q 'seed 1' "$scratch/summary" || fail "the short run printed no summary"
