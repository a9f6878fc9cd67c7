#!/usr/bin/env bash
# How long ./run.sh takes to show the main window: once from a fresh clone (a cold build, ccache
# off) and then, again and again, with nothing changed. Also lists what a no-change build would do
# (ninja -n -d explain), which must be nothing.
#   bench/run_sh.sh [repeats (default 5)] [fresh-clone runs (default 1)]
# Needs Xvfb and xdotool; uses a clone of this checkout's HEAD in a temporary folder. With 0 fresh
# runs it times the repeated starts in this checkout itself (build folder: $QUELVID_BUILD, else
# build/), which must be built already.
set -u
repeats=${1:-5}
fresh=${2:-1}
source_repo=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# Settings, state and data of a home of its own, removed with the rest: the user's stay untouched.
mkdir -p "$work/home/.config" "$work/home/.local/state" "$work/home/.local/share" "$work/home/.cache"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.local/state" \
    XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp 9>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# run_once CLONE: seconds from starting ./run.sh until the main window shows; then closes it.
run_once() {
    local clone=$1 start end
    start=$(date +%s.%N)
    (cd "$clone" && exec ./run.sh) >"$work/run.log" 2>&1 &
    app_pid=$!
    until timeout 3 xdotool search --onlyvisible --name '^Quelvid$' >/dev/null 2>&1; do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            cat "$work/run.log"
            echo "run.sh ended without a window" >&2
            exit 1
        fi
        sleep 0.05
    done
    end=$(date +%s.%N)
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=""
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f\n", b - a }'
}

stats() { # label values...
    local label=$1
    shift
    printf '%s\n' "$@" | sort -n | awk -v label="$label" '
        { v[NR] = $1 } END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            printf "%s: median %.2f s, worst %.2f s over %d runs\n", label, m, v[NR], NR }'
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
cold=()
for i in $(seq "$fresh"); do
    rm -rf "$work/clone"
    git clone -q "$source_repo" "$work/clone"
    cold+=("$(CCACHE_DISABLE=1 run_once "$work/clone")")
    echo "fresh clone run $i: ${cold[-1]} s (load $(cut -d' ' -f1-3 /proc/loadavg))"
done
clone=$work/clone
if [ "$fresh" -gt 0 ]; then
    stats "fresh clone to first window (no ccache)" "${cold[@]}"
else
    clone=$source_repo
fi
build=${QUELVID_BUILD:-$clone/build}
echo "what a build with nothing changed would do (the glob check always runs; nothing else may):"
(cd "$build" && ninja -n -d explain quelvid 2>&1 | grep -v '^ninja: no work to do' | head -20)
warm=()
for i in $(seq "$repeats"); do
    warm+=("$(run_once "$clone")")
done
stats "./run.sh again, nothing changed, to window" "${warm[@]}"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
