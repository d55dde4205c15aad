# The static simulator links nothing at run time and prints what the dynamic one prints, on
# stdout and on stderr.
source "$(dirname "$0")/common.sh"
dynamic=$build/tools/sim/tavelorn-sim
static=$build/tools/sim/tavelorn-sim-static

readelf --program-headers --dynamic "$static" > "$scratch/elf"
! grep -qE 'INTERP|NEEDED' "$scratch/elf" || fail "tavelorn-sim-static asks for a loader or libraries"

runs=(
    "--version"
    "--list"
    "4 16 --tests 300 --seed 7 --threads 3"
    "4 16 --tests 50 --days 3 --tactic attacking --seed 11 --json"
    "4 16 --card --seed 7"
    "--league 1 --days 3 --seed 2"
)
for run in "${runs[@]}"; do
    # shellcheck disable=SC2086 # each run is a list of words
    "$dynamic" $run > "$scratch/dynamic" 2>&1 || fail "tavelorn-sim $run"
    "$static" $run > "$scratch/static" 2>&1 || fail "tavelorn-sim-static $run"
    cmp "$scratch/dynamic" "$scratch/static" || fail "tavelorn-sim $run differs when linked statically"
done
# An error is thrown and caught inside the program: unwinding works in the static link too.
status=0
"$static" 4 16 --tests 0 2> /dev/null || status=$?
[ $status = 2 ] || fail "a bad argument gives status $status, not 2"
