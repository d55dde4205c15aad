# The installed completion loads in bash and completes the options, the words of --days and
# --tactic and the team numbers.
source "$(dirname "$0")/common.sh"
install_tree

# Prints the completions of a command line whose last word is the one being completed.
complete_line()
{
    PATH=$root/usr/bin:$PATH bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"
        shift
        COMP_WORDS=("$@")
        COMP_CWORD=$(($# - 1))
        COMP_LINE="$*"
        COMP_POINT=${#COMP_LINE}
        _tavelorn_sim tavelorn-sim "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"
    ' bash "$root/usr/share/bash-completion/completions/tavelorn-sim" tavelorn-sim "$@"
}

check()
{
    local expected=$1
    shift
    local got
    got=$(complete_line "$@" | sort | tr '\n' ' ')
    [ "$got" = "$expected " ] || fail "tavelorn-sim $* completes to '$got', not '$expected'"
}

check "--tactic" --tac
check "--tactic" 4 16 --tac
check "attacking defensive normal" 4 16 --tactic ""
check "defensive" 4 16 --tactic=d
check "3 4 5 unlimited" 4 16 --days ""
check "1 10 11 12 13 14 15 16 17 18 19" 1
check "" 4 16 --tests ""
check "merge" mer
