#!/usr/bin/env bash
# Sets everything up on Debian 12 and runs every test.
#   ./test.sh [ctest options]             the normal build in ./build
#   ./test.sh --sanitize [ctest options]  the same suite built with AddressSanitizer and
#                                         UndefinedBehaviorSanitizer in ./build-asan
#                                         (QUELVID_SANITIZE=1 does the same; QUELVID_ASAN_BUILD
#                                         names another folder)
# Tests labelled no-sanitize are left out of the sanitizer run; tests/CMakeLists.txt says why.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
if [ "${1:-}" = "--sanitize" ]; then
    QUELVID_SANITIZE=1
    shift
fi
ctest_args=()
if [ "${QUELVID_SANITIZE:-0}" = 1 ]; then
    # A folder of its own, so a sanitizer build never mixes with a normal one.
    export QUELVID_BUILD="${QUELVID_ASAN_BUILD:-$root/build-asan}"
    export QUELVID_CMAKE_ARGS="-C $root/scripts/sanitize.cmake ${QUELVID_CMAKE_ARGS:-}"
    # Every report fails the test that caused it; leaks are checked when a test program ends.
    export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_init_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
    export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
    ctest_args=(-LE no-sanitize)
fi
source "$root/scripts/setup.sh"
ctest --test-dir "$QUELVID_BUILD" --output-on-failure "${ctest_args[@]}" "$@"
