# The game's command line read with no display and no platform named: --help, --version and a
# bad argument are answered as ever, never an abort for want of a window system.
set -uo pipefail
program=$1
version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failures=0

# check STATUS STDOUT STDERR ARGUMENTS...: the program given ARGUMENTS ends with STATUS and
# prints exactly STDOUT and STDERR.
check()
{
    local status=$1 out=$2 err=$3
    shift 3
    local got_out got_status got_err
    got_out=$("$program" "$@" 2> "$errors")
    got_status=$?
    got_err=$(< "$errors")
    if [[ $got_status != "$status" || $got_out != "$out" || $got_err != "$err" ]]; then
        echo "FAIL: tavelorn $*: status $got_status, stdout '$got_out', stderr '$got_err'" >&2
        failures=$((failures + 1))
    fi
}

help="Usage: $program [options] [file]
A Test cricket match, ball by ball, between two of twenty-six stored national XIs of the past.

Options:
  -h, --help     Displays help on commandline options.
  --help-all     Displays help including Qt specific options.
  -v, --version  Displays version information.

Arguments:
  file           A saved Test (.tavelorn) to open."

check 0 "$help" "" --help
check 0 "$help" "" -h
check 0 "tavelorn $version" "" --version
# Qt's own options are let through for the QApplication, in either spelling.
check 0 "tavelorn $version" "" -platform offscreen -style=fusion --version
check 0 "tavelorn $version" "" --platform offscreen -v
check 1 "" "tavelorn: unexpected argument 'b' (see --help)" a b
check 1 "" "tavelorn: Unknown option 'bogus'." --bogus
check 1 "" "tavelorn: Missing value after '-platform'." -platform
exit $((failures > 0))
