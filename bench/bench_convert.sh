#!/usr/bin/env bash
# What `quelvid --convert --jobs 1` adds to the encoder's own time: short clips (2 s, 320x240, with sound)
# converted to the catalogue's H.264 MP4 format (a) by one `quelvid --convert` process and (b) by a
# plain shell loop that runs the very ffmpeg command lines Quelvid runs, one after another. The two
# take turns within each round (which goes first alternates), each starting from an empty output
# folder. Prints the median and the worst of the rounds for each, and the ratio of the medians.
#   bench/bench_convert.sh [rounds (default 5)] [clips (default 20)]
# Needs a built program: $QUELVID_BUILD, else build/.
set -euo pipefail
rounds=${1:-5}
count=${2:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUELVID_BUILD:-$root/build}
program=$build/quelvid
encoder=$build/bin/ffmpeg # what Quelvid finds first: the encoder beside the program
format_name='MP4 video (H.264 / AAC)'
[ -x "$program" ] && [ -x "$encoder" ] || {
    echo "build the program first (no $program or $encoder)" >&2
    exit 1
}
# shellcheck source=bench/common.sh
source "$root/bench/common.sh"
bench_work_folder
# A home of its own, so that a catalogue of the user's (~/.config/quelvid/command) is not used.
mkdir -p "$work/home" "$work/clips"
quelvid() { env -u XDG_CONFIG_HOME HOME="$work/home" "$program" "$@"; }

index=$(quelvid --list-formats | awk -F'\t' -v name="$format_name" '$2 == name { print $1 }')
[ -n "$index" ] || {
    echo "no format '$format_name' in the catalogue" >&2
    exit 1
}
# The format's params and extension, from the catalogue the program uses (one element per line).
read -r -a params < <(awk -v name="<format>$format_name</format>" '
    index($0, name) { found = 1 }
    found && /<params>/ { sub(/.*<params>/, ""); sub(/<\/params>.*/, ""); print; exit }' "$build/command")
ext=$(awk -v name="<format>$format_name</format>" '
    index($0, name) { found = 1 }
    found && /<ext>/ { sub(/.*<ext>/, ""); sub(/<\/ext>.*/, ""); print; exit }' "$build/command")

clips=()
for i in $(seq -w "$count"); do
    clip=$work/clips/clip-$i.avi
    ffmpeg -nostdin -v error -y -f lavfi -i "testsrc=size=320x240:rate=25:duration=2" -f lavfi \
        -i "sine=frequency=$((200 + 10#$i * 20)):duration=2" -c:v mpeg4 -q:v 3 -c:a pcm_s16le "$clip"
    clips+=("$clip")
done

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f\n", b - a }'; }
fresh_folder() {
    rm -rf "$1"
    mkdir -p "$1"
}
check_outputs() { # folder label
    local made
    made=$(find "$1" -maxdepth 1 -name "*.$ext" | wc -l)
    [ "$made" -eq "$count" ] || {
        echo "$2 made $made of $count files" >&2
        exit 1
    }
}

run_quelvid() {
    local out=$work/out-quelvid start end
    fresh_folder "$out"
    start=$(now)
    quelvid --convert --jobs 1 --format "$index" --output "$out" "${clips[@]}" 2>"$work/quelvid.log" || {
        cat "$work/quelvid.log" >&2
        exit 1
    }
    end=$(now)
    check_outputs "$out" "quelvid --convert"
    elapsed "$start" "$end"
}

# The command line Quelvid builds for each item (TCommand::EncoderCommand): the input and the output
# as local files only, the format's params between them; the encoder's stdin is empty.
run_shell() {
    local out=$work/out-shell start end clip name
    fresh_folder "$out"
    start=$(now)
    for clip in "${clips[@]}"; do
        name=${clip##*/}
        "$encoder" -protocol_whitelist file -i "file:$clip" "${params[@]}" "file:$out/${name%.*}.$ext" \
            </dev/null >/dev/null 2>&1 || {
            echo "ffmpeg failed on $clip" >&2
            exit 1
        }
    done
    end=$(now)
    check_outputs "$out" "the shell loop"
    elapsed "$start" "$end"
}


echo "format $index ($format_name): ${params[*]}"
echo "$count clips of 2 s, 320x240 with sound; $rounds rounds; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
quelvid_times=()
shell_times=()
for round in $(seq "$rounds"); do
    if [ $((round % 2)) -eq 1 ]; then
        quelvid_times+=("$(run_quelvid)")
        shell_times+=("$(run_shell)")
    else
        shell_times+=("$(run_shell)")
        quelvid_times+=("$(run_quelvid)")
    fi
    echo "round $round: quelvid --convert ${quelvid_times[-1]} s, shell loop ${shell_times[-1]} s"
done
read -r q_median q_worst < <(stats "${quelvid_times[@]}")
read -r s_median s_worst < <(stats "${shell_times[@]}")
echo "quelvid --convert: median $q_median s, worst $q_worst s"
echo "shell loop:        median $s_median s, worst $s_worst s"
awk -v q="$q_median" -v s="$s_median" 'BEGIN { printf "ratio of medians (quelvid / shell): %.3f\n", q / s }'
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
