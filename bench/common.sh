# What the conversion benchmarks share; sourced, after `set -euo pipefail`.
#   bench_work_folder  makes $work (removed at exit) with a home of its own in $work/home, so
#                      that the user's settings, state and data stay untouched
#   stats VALUES...    prints "median worst" of the values
bench_work_folder() {
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/home/.config" "$work/home/.local/state" "$work/home/.local/share" "$work/home/.cache"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.local/state" \
        XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
}

stats() {
    printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.3f %.3f\n", m, v[NR] }'
}
