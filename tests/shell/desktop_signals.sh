#!/usr/bin/env bash
# Signals and writes, through the real program on a virtual X server:
#  1. SIGTERM while an encoder runs: the program closes as by its close box, exits 0 within 3 s, and
#     no encoder of ours is left.
#  2. SIGKILL while an encoder runs: within 3 s no encoder is left, and the file it was writing can
#     be played.
#  3. Export under a file size limit smaller than the list: an error box, the program carries on,
#     and the list file that was there before is intact.
#   desktop_signals.sh <quelvid executable> <artefact folder> <ffmpeg>
set -u
source "$(dirname "$0")/../common/desktop.sh"
program=$1
ffmpeg=$3
desktop_begin "$2"

# A program folder of our own: the program, bin/ffmpeg and a catalogue whose one format never runs
# faster than the clip plays, so a conversion lasts as long as its clip.
folder="$DESKTOP_WORK/app"
mkdir -p "$folder/bin" "$folder/convert"
cp "$program" "$folder/quelvid" || desktop_fail "cannot copy the program"
cp "$(dirname "$program")/quelvid-guard" "$folder/" || desktop_fail "cannot copy the encoders' guard"
ln -s "$ffmpeg" "$folder/bin/ffmpeg"
cat >"$folder/command" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<formats>
  <entry><format>MP4 real time</format><params>-nostdin -n -vf realtime -c:v mpeg4 -q:v 8 -c:a aac -b:a 32k</params><ext>mp4</ext></entry>
</formats>
XML
export XDG_CONFIG_HOME="$DESKTOP_WORK/config" XDG_RUNTIME_DIR="$DESKTOP_WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

clip="$DESKTOP_WORK/long clip.avi"
"$ffmpeg" -nostdin -v error -y -f lavfi -i testsrc=size=96x64:rate=10 -f lavfi \
    -i sine=frequency=440:sample_rate=8000 -t 60 -c:v mpeg4 -c:a pcm_s16le -f avi "$clip" ||
    desktop_fail "cannot generate the clip"

# A list file with `count` items of the clip.
write_list() {
    local file=$1 count=$2 i
    {
        printf '<?xml version="1.0" encoding="UTF-8"?>\r\n<list>\r\n'
        for ((i = 0; i < count; i++)); do
            printf '<item><filename>%s</filename><format>0</format><path/></item>\r\n' "$clip"
        done
        printf '</list>\r\n'
    } >"$file"
}
write_list "$DESKTOP_WORK/one.rfl" 1

# Live processes (not zombies) whose parent is the given process.
children_of() {
    local stat line state ppid rest
    for stat in /proc/[0-9]*/stat; do
        read -r line 2>/dev/null <"$stat" || continue
        read -r state ppid rest <<<"${line##*) }"
        [ "$state" != Z ] && [ "$ppid" = "$1" ] && echo "${line%% *}"
    done
}
# Live processes below the given process: the encoders' guards, the encoders, and what they start.
descendants_of() {
    local child
    for child in $(children_of "$1"); do
        echo "$child"
        descendants_of "$child"
    done
}
# Whether a live process below the given one runs the program folder's ffmpeg on a file (not the
# short question of what an encoder can do, which the program asks before a run).
encoder_below() {
    local pid line
    for pid in $(descendants_of "$1"); do
        line=$(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline")
        [[ "$line" == "$folder/bin/ffmpeg "* && "$line" != *" -h "* ]] && return 0
    done
    return 1
}
alive() { # pid: running and not a zombie
    local line state rest
    read -r line 2>/dev/null <"/proc/$1/stat" || return 1
    read -r state rest <<<"${line##*) }"
    [ "$state" != Z ]
}
none_alive() {
    local pid
    for pid in "$@"; do
        alive "$pid" && return 1
    done
    return 0
}
click_until_encoder() {
    timeout 3 xdotool mousemove --window "$main" 200 60 click 1 >/dev/null 2>&1
    encoder_below "$DESKTOP_PID"
}
click_until_save_dialog() {
    timeout 3 xdotool mousemove --window "$main" 204 476 click 1 >/dev/null 2>&1
    [ -n "$(desktop_search_once --name '^Save')" ]
}

# Starts the program with the one-item list, presses Convert and waits for the encoder.
start_converting() {
    desktop_launch "$folder/quelvid" "$DESKTOP_WORK/one.rfl"
    main=$(desktop_wait_window --name '^Quelvid$') || desktop_fail "the main window did not appear"
    desktop_focus "$main" || desktop_fail "the main window took no focus"
    # Convert: the second large button (144, 16, 112 x 101). Clicked again until the encoder runs,
    # since the list arrives from the command line once the window is up.
    desktop_poll -t 20 click_until_encoder || desktop_fail "no encoder started"
    encoders=$(descendants_of "$DESKTOP_PID")
    [ -n "$encoders" ] || desktop_fail "no encoder found"
}

# 1. SIGTERM.
start_converting
desktop_shot "$DESKTOP_ARTEFACTS/converting.png"
kill -TERM "$DESKTOP_PID"
deadline=$((SECONDS + 3))
while kill -0 "$DESKTOP_PID" 2>/dev/null && alive "$DESKTOP_PID" && [ $SECONDS -lt $deadline ]; do
    sleep 0.05
done
alive "$DESKTOP_PID" && desktop_fail "SIGTERM: the program still runs after 3 s"
wait "$DESKTOP_PID"
code=$?
DESKTOP_PID=""
[ "$code" = 0 ] || desktop_fail "SIGTERM: exit code $code, not 0"
desktop_poll -t 3 none_alive $encoders || desktop_fail "SIGTERM: an encoder was left running"
echo "ok: SIGTERM closed the program with exit code 0 and ended its encoder"

# 2. SIGKILL, a second into the conversion: the encoder still finishes a playable file.
rm -f "$folder/convert/"*
start_converting
sleep 1
kill -KILL "$DESKTOP_PID"
wait "$DESKTOP_PID" 2>/dev/null
DESKTOP_PID=""
desktop_poll -t 3 none_alive $encoders || desktop_fail "SIGKILL: an encoder outlived the program"
ffprobe="$(dirname "$ffmpeg")/ffprobe"
if [ -x "$ffprobe" ]; then
    for out in "$folder/convert/"*; do
        duration=$("$ffprobe" -v error -show_entries format=duration -of csv=p=0 "$out" 2>&1)
        [[ "$duration" =~ ^[0-9.]+$ ]] && awk -v d="$duration" 'BEGIN { exit !(d > 0) }' ||
            desktop_fail "SIGKILL: '$out' cannot be played: $duration"
    done
fi
echo "ok: SIGKILL left no encoder behind, and the encoder finished its file"
# The killed program's list would come back at the next start (desktop_recovery checks that); this
# test starts afresh.
rm -rf "${XDG_STATE_HOME:-$HOME/.local/state}/quelvid"

# 3. Export under a file size limit of 1 KiB: the list written is larger.
write_list "$DESKTOP_WORK/big.rfl" 40
[ "$(stat -c %s "$DESKTOP_WORK/big.rfl")" -gt 2048 ] || desktop_fail "the list is too small for the test"
old="$DESKTOP_WORK/old.rfl"
cp "$DESKTOP_WORK/one.rfl" "$old"
desktop_launch bash -c 'ulimit -f 1 && exec "$0" "$@"' "$folder/quelvid" "$DESKTOP_WORK/big.rfl"
main=$(desktop_wait_window --name '^Quelvid$') || desktop_fail "the main window did not appear"
desktop_focus "$main" || desktop_fail "the main window took no focus"
# Export: the push button at (144, 456, 121 x 41); clicked until the save dialog opens (the list
# arrives from the command line once the window is up; Export does nothing on an empty list).
desktop_poll -t 20 click_until_save_dialog || desktop_fail "no save dialog"
save=$(desktop_wait_window --name '^Save') || desktop_fail "no save dialog"
desktop_enter_name '^Save' "$old" || desktop_fail "the save dialog stayed open"
count_boxes() { [ "$(timeout 3 xdotool search --onlyvisible --name '^Quelvid$' 2>/dev/null | wc -l)" -ge 2 ]; }
desktop_poll count_boxes || desktop_fail "no error box after the failed export"
desktop_shot_settled "$DESKTOP_ARTEFACTS/export-error.png"
cmp -s "$old" "$DESKTOP_WORK/one.rfl" || desktop_fail "the old list file was changed"
desktop_alive || desktop_fail "the program ended at the failed export"
echo "ok: Export past the size limit showed an error and kept the old file"
desktop_pass "signals and the size limit are handled"
