#!/usr/bin/env bash
# --help and --version answer without a display; an unknown option prints a usage line on standard
# error and ends with code 2, opening no window (without a display, a program that tried would fail
# differently, and one that opened a window would not end).
#   command_line.sh <quelvid executable> <version>
set -u
program=$1
out=$(mktemp)
err=$(mktemp)
runtime=$(mktemp -d)
trap 'rm -rf "$out" "$err" "$runtime"' EXIT
# A runtime folder of its own, so no Quelvid window running elsewhere is ever reached.
export XDG_RUNTIME_DIR=$runtime
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# LC_ALL=C: the English texts, whatever language the session running the tests speaks.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C timeout 10 "$program" "$@" >"$out" 2>"$err"; }

run --help
code=$?
[ $code = 0 ] || fail "--help ended with code $code"
head -n1 "$out" | grep -q '^Usage: quelvid ' || fail "--help does not start with the usage line: $(head -n1 "$out")"
grep -q -- '--version' "$out" || fail "--help does not mention --version"
[ ! -s "$err" ] || fail "--help wrote to standard error: $(cat "$err")"

run --version
code=$?
[ $code = 0 ] || fail "--version ended with code $code"
[ "$(cat "$out")" = "Quelvid $2" ] || fail "--version printed '$(cat "$out")'"

for option in --frobnicate -x; do
    run "$option" some.mp4
    code=$?
    [ $code = 2 ] || fail "$option ended with code $code"
    [ ! -s "$out" ] || fail "$option wrote to standard output"
    grep -q -- "$option" "$err" || fail "$option: the message does not name the option: $(cat "$err")"
    [ "$(grep -c '^Usage: quelvid ' "$err")" = 1 ] || fail "$option: no usage line on standard error"
done

run -- --help
code=$?
[ $code != 0 ] && [ $code != 2 ] && [ $code != 124 ] ||
    fail "after --, '--help' is a file: the program must try to start (and, without a display, fail), not answer $code"
[ $failures = 0 ] || exit 1
echo "PASS: --help, --version and unknown options"
