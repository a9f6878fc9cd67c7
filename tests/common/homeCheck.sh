#!/usr/bin/env bash
# Holds the suite to leaving the home folder of whoever runs it alone. Every test runs with a home
# and XDG folders of its own (tests/CMakeLists.txt); this runs first and last with the real ones.
#   homeCheck.sh start STAMP        marks the start of the run
#   homeCheck.sh check STAMP TREE…  fails when anything of the program's (its settings, state and
#                                   data, its default output folder, the file dialogs' history)
#                                   was written under $HOME since, outside the given trees
set -euo pipefail
mode=$1 stamp=$2
shift 2
case $mode in
start)
    mkdir -p "$(dirname "$stamp")"
    : >"$stamp"
    ;;
check)
    [ -f "$stamp" ] || { echo "no start mark $stamp: run the suite through ctest"; exit 1; }
    [ -d "${HOME:-}" ] || { echo "no home folder to check"; exit 0; }
    prune=()
    for tree in "$@"; do
        prune+=(-path "$tree" -prune -o)
    done
    written=$(find "$HOME" -xdev "${prune[@]}" -newer "$stamp" \
        \( -ipath '*quelvid*' -o -name 'QtProject.conf' -o -path "$HOME/Videos" \) -print 2>/dev/null || true)
    if [ -n "$written" ]; then
        echo "The suite wrote into the home folder $HOME:"
        echo "$written"
        exit 1
    fi
    echo "$HOME: nothing of the program's written by the suite"
    ;;
*)
    echo "usage: $0 start|check STAMP [TREE…]" >&2
    exit 2
    ;;
esac
