# Both manual pages render without a warning from groff, and the simulator's page describes
# every option that its --help lists.
source "$(dirname "$0")/common.sh"
install_tree

for page in tavelorn tavelorn-sim; do
    file=$root/usr/share/man/man6/$page.6.gz
    warnings=$(MANWIDTH=80 man --warnings=w -l "$file" 2>&1 > "$scratch/$page.txt") || fail "man -l $page"
    [ -z "$warnings" ] || fail "groff warns on $page.6: $warnings"
    grep -q '^NAME' "$scratch/$page.txt" || fail "$page.6 renders no NAME section"
done

# Every option of --help is named, as a heading of its own, in the page's OPTIONS section.
options=$("$root/usr/bin/tavelorn-sim" --help | grep -oE '^ +--[a-z-]+' | tr -d ' ')
[ -n "$options" ] || fail "no options read from tavelorn-sim --help"
described=$(sed -n '/^OPTIONS/,/^EXIT STATUS/p' "$scratch/tavelorn-sim.txt")
for option in $options; do
    grep -qE "^ +(-h, )?$option( |,|$)" <<< "$described" || fail "tavelorn-sim.6 does not describe $option"
done
