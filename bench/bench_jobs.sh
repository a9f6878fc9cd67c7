#!/usr/bin/env bash
# Several conversions at once: for each format, one batch of generated clips (4 s, 320x240, with
# sound) converted by `quelvid --convert` one at a time, with Automatic, and with each fixed count
# from 2 up to the processors + 1, in that order within each round. The floor is the batch's
# encoder CPU time (user + system of everything the one-at-a-time run started) divided by the
# processors: no job count can beat it. Prints, per format, the median and the worst of the rounds
# of Automatic / one at a time, Automatic / the best fixed count and Automatic / the floor.
#
# Automatic keeps what it learns in the user's state folder; the folder starts empty at the first
# round and is kept through the rounds, as a user's is (the first round is the one that learns).
#   bench/bench_jobs.sh [rounds (default 5)] [clips (default 12)] [format numbers... | mixed]
# "mixed" is one batch of every shipped format, clips of 2 to 6 s and of 320x240 to 1920x1080;
# "mixed6" is two clips (4 s, 320x240) of each of H.264, VP8, Theora, GIF, MP3 and Opus, interleaved.
# Run under `taskset -c 0` to hold the program and everything it starts to one processor.
set -euo pipefail
rounds=${1:-5}
count=${2:-12}
shift $(($# >= 2 ? 2 : $#))
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUELVID_BUILD:-$root/build}
program=$build/quelvid
[ -x "$program" ] || {
    echo "build the program first (no $program)" >&2
    exit 1
}
# shellcheck source=bench/common.sh
source "$root/bench/common.sh"
bench_work_folder
mkdir -p "$work/home" "$work/clips" "$work/out" "$work/state"
quelvid() { env -u XDG_CONFIG_HOME HOME="$work/home" XDG_STATE_HOME="$work/state" "$program" "$@"; }
cores=$(nproc)
formats=("$@")
[ ${#formats[@]} -gt 0 ] || mapfile -t formats < <(quelvid --list-formats | cut -f1)

clip() { # name seconds size
    ffmpeg -nostdin -v error -y -f lavfi -i "testsrc=size=$3:rate=25" -f lavfi -i "sine=frequency=440" \
        -t "$2" -c:v mpeg4 -q:v 3 -c:a pcm_s16le "$work/clips/$1.avi"
}
for i in $(seq 1 "$count"); do clip "c$i" 4 320x240; done
sizes=(320x240 640x360 1280x720 1920x1080)

# One batch: prints "<wall seconds> <cpu seconds of the program and all it started>".
batch() { # jobs inputs...
    local jobs=$1
    shift
    rm -rf "$work/out" && mkdir "$work/out"
    /usr/bin/time -f '%e %U %S' -o "$work/time" env -u XDG_CONFIG_HOME HOME="$work/home" \
        XDG_STATE_HOME="$work/state" "$program" --convert --quiet --jobs "$jobs" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$work/time" | awk '{ printf "%s %.2f\n", $1, $2 + $3 }'
}

summary() { # label: reads lines "auto one best floor" per round
    python3 -c '
import statistics, sys
label = sys.argv[1]
rows = [list(map(float, l.split())) for l in sys.stdin if l.strip()]
def fig(i):
    r = [row[0] / row[i] for row in rows]
    return "%.2f / %.2f" % (statistics.median(r), max(r))
print("| %s | %s | %s | %s |" % (label, fig(1), fig(2), fig(3)))
' "$1"
}

echo "| format | Automatic / one at a time | Automatic / best fixed | Automatic / floor |"
echo "|---|---|---|---|"
for format in "${formats[@]}"; do
    rm -rf "$work/state" && mkdir "$work/state"
    if [ "$format" = mixed ]; then
        # Every format, interleaved, on clips of different lengths and sizes, through a list file.
        list="$work/mixed.rfl"
        printf '<?xml version="1.0" encoding="UTF-8"?>\r\n<list>\r\n' >"$list"
        n=0
        for f in $(quelvid --list-formats | cut -f1); do
            n=$((n + 1))
            name="m$n"
            [ -f "$work/clips/$name.avi" ] || clip "$name" $((2 + n % 5)) "${sizes[$((n % 4))]}"
            printf '<item><filename>%s</filename><format>%s</format><path>%s/</path></item>\r\n' \
                "$work/clips/$name.avi" "$f" "$work/out" >>"$list"
        done
        printf '</list>\r\n' >>"$list"
        inputs=("$list")
        label=mixed
    elif [ "$format" = mixed6 ]; then
        # H.264, VP8, Theora, GIF, MP3, Opus, twice over, each clip under a name of its own.
        list="$work/mixed6.rfl"
        printf '<?xml version="1.0" encoding="UTF-8"?>\r\n<list>\r\n' >"$list"
        for pass in 1 2; do
            for f in 0 4 12 13 14 16; do
                name="s$pass-$f"
                [ -f "$work/clips/$name.avi" ] || cp "$work/clips/c$pass.avi" "$work/clips/$name.avi"
                printf '<item><filename>%s</filename><format>%s</format><path>%s/</path></item>\r\n' \
                    "$work/clips/$name.avi" "$f" "$work/out" >>"$list"
            done
        done
        printf '</list>\r\n' >>"$list"
        inputs=("$list")
        label="six formats, two each"
    else
        inputs=(--format "$format" --output "$work/out" "$work"/clips/c[0-9]*.avi)
        label=$(quelvid --list-formats | awk -F'\t' -v f="$format" '$1 == f { print $2 }')
    fi
    for round in $(seq 1 "$rounds"); do
        read -r one cpu < <(batch 1 "${inputs[@]}")
        read -r auto _ < <(batch auto "${inputs[@]}")
        best=
        for jobs in $(seq 2 $((cores + 1))); do
            read -r t _ < <(batch "$jobs" "${inputs[@]}")
            best=$(python3 -c "print(min(float('$t'), float('${best:-$t}')))")
        done
        best=$(python3 -c "print(min($best, $one))")
        floor=$(python3 -c "print($cpu / $cores)")
        echo "$auto $one $best $floor" >>"$work/rows-$format"
        echo "  $label round $round: one $one s, auto $auto s, best fixed $best s, floor $floor s" >&2
    done
    summary "$label" <"$work/rows-$format"
done
