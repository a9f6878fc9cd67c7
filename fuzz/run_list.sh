#!/bin/sh
# Builds the list-import fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehavior-
# Sanitizer) and runs it for a number of executions (default 1,000,000) on one core. The program's
# layers are built with the same checks in their own build folder (QUELVID_FUZZ_BUILD, default
# fuzz-out/build-asan).
#   fuzz/run_list.sh [executions] [extra libFuzzer options...]
# New inputs found go to fuzz-out/corpus_list (not committed); crashes to fuzz-out/.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out="$root/fuzz-out"
build=${QUELVID_FUZZ_BUILD:-$out/build-asan}
runs=${1:-1000000}
[ $# -gt 0 ] && shift
mkdir -p "$out/corpus_list"
flags="-O1 -g -fsanitize=address,undefined -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    "-DCMAKE_CXX_FLAGS=$flags -fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" --target quelvid_items
qt_flags=$(pkg-config --cflags Qt6Widgets Qt6Svg Qt6DBus)
qt_libs=$(pkg-config --libs Qt6Widgets Qt6Svg Qt6DBus)
# shellcheck disable=SC2086
clang++ -std=c++20 $flags -fPIC -fsanitize=fuzzer -I"$root/src" $qt_flags "$here/fuzz_listImport.cpp" \
    "$build/libquelvid_items.a" "$build/libquelvid_engine.a" "$build/libquelvid_controls.a" "$build/libquelvid_platform_widgets.a" \
    "$build/libquelvid_platform.a" "$build/libquelvid_art.a" $qt_libs -o "$out/fuzz_listImport"
cd "$out"
# The font library's caches live until exit, which the leak check at exit would report.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec ./fuzz_listImport -runs="$runs" -jobs=1 -workers=1 -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 "$@" "$out/corpus_list" "$here/corpus_list" "$here/corpus"
