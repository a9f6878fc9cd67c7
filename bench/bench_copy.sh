#!/usr/bin/env bash
# What copying streams that already fit saves: a 10-second 720p H.264/AAC MKV converted to the
# catalogue's H.264 MP4 format by `quelvid --convert --jobs 1`, once encoding everything again
# (--copy no) and once copying (--copy yes), the two taking turns within each round, each into an
# empty folder. Prints the median and the worst of each, the ratio of the medians, and whether the
# copied picture and sound are bit for bit the input's (ffmpeg's streamhash).
#   bench/bench_copy.sh [rounds (default 5)]
# Needs a built program: $QUELVID_BUILD, else build/.
set -euo pipefail
rounds=${1:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUELVID_BUILD:-$root/build}
program=$build/quelvid
format_name='MP4 video (H.264 / AAC)'
[ -x "$program" ] || {
    echo "build the program first (no $program)" >&2
    exit 1
}
# shellcheck source=bench/common.sh
source "$root/bench/common.sh"
bench_work_folder
quelvid() { "$program" "$@"; }
index=$(quelvid --list-formats | awk -F'\t' -v name="$format_name" '$2 == name { print $1 }')
[ -n "$index" ] || {
    echo "no format '$format_name' in the catalogue" >&2
    exit 1
}
clip=$work/film.mkv
ffmpeg -nostdin -v error -y -f lavfi -i "testsrc2=size=1280x720:rate=30:duration=10" -f lavfi \
    -i "sine=frequency=440:duration=10" -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a aac -b:a 128k "$clip"

now() { date +%s.%N; }
run() { # copy -> seconds
    local out=$work/out-$1 start end
    rm -rf "$out"
    mkdir -p "$out"
    start=$(now)
    quelvid --convert --jobs 1 --copy "$1" --format "$index" --output "$out" "$clip" 2>"$work/log" || {
        cat "$work/log" >&2
        exit 1
    }
    end=$(now)
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", b - a }'
}
echo "10 s of 1280x720 H.264 / AAC in MKV to format $index ($format_name); $rounds rounds; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
encode=()
copy=()
for round in $(seq "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then
        encode+=("$(run no)")
        copy+=("$(run yes)")
    else
        copy+=("$(run yes)")
        encode+=("$(run no)")
    fi
    echo "round $round: encoding ${encode[-1]} s, copying ${copy[-1]} s"
done
read -r e_median e_worst < <(stats "${encode[@]}")
read -r c_median c_worst < <(stats "${copy[@]}")
echo "encoding again: median $e_median s, worst $e_worst s"
echo "copying:        median $c_median s, worst $c_worst s"
awk -v e="$e_median" -v c="$c_median" 'BEGIN { printf "speed-up (median encoding / median copying): %.1f\n", e / c }'
hash() { ffmpeg -nostdin -v error -i "$1" -map 0:v -map 0:a -c copy -f streamhash -hash md5 -; }
if [ "$(hash "$clip")" = "$(hash "$work/out-yes/film.mp4")" ]; then
    echo "streamhash: the copied picture and sound are bit for bit the input's"
else
    echo "streamhash: the copy differs from the input" >&2
    exit 1
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
