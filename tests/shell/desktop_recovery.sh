#!/usr/bin/env bash
# A run cut off by kill -KILL is taken up again, through the real program on a virtual X server:
#  1. a list of 6 clips converts at real time; the program is killed while row 3 converts;
#  2. the next start brings the list back with a message: rows 1-2 converted, row 3 waiting again and
#     its partial output gone;
#  3. Convert goes on with rows 3-6 only: rows 1-2 are not converted again (no *_2 outputs, their
#     files untouched);
#  4. closing the window removes what was kept.
#   desktop_recovery.sh <quelvid executable> <artefact folder> <ffmpeg>
set -u
source "$(dirname "$0")/../common/desktop.sh"
program=$1
ffmpeg=$3
desktop_begin "$2"

# A program folder of our own whose one format never runs faster than the clip plays.
folder="$DESKTOP_WORK/app"
mkdir -p "$folder/bin" "$folder/convert"
cp "$program" "$folder/quelvid" || desktop_fail "cannot copy the program"
ln -s "$ffmpeg" "$folder/bin/ffmpeg"
cat >"$folder/command" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<formats>
  <entry><format>MP4 real time</format><params>-nostdin -n -vf realtime -c:v mpeg4 -q:v 8 -c:a aac -b:a 32k</params><ext>mp4</ext></entry>
</formats>
XML
export XDG_CONFIG_HOME="$DESKTOP_WORK/config" XDG_RUNTIME_DIR="$DESKTOP_WORK/runtime"
export XDG_STATE_HOME="$DESKTOP_WORK/state"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$XDG_STATE_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
# One row at a time, so that the kill lands in row 3 with rows 1 and 2 converted.
mkdir -p "$XDG_CONFIG_HOME/quelvid" && printf '[convert]\njobs=1\n' >"$XDG_CONFIG_HOME/quelvid/quelvid.conf"
state="$XDG_STATE_HOME/quelvid"
out="$folder/convert"

list="$DESKTOP_WORK/six.rfl"
{
    printf '<?xml version="1.0" encoding="UTF-8"?>\r\n<list>\r\n'
    for i in 1 2 3 4 5 6; do
        "$ffmpeg" -nostdin -v error -y -f lavfi -i testsrc=size=96x64:rate=10 -f lavfi \
            -i sine=frequency=440:sample_rate=8000 -t 3 -c:v mpeg4 -c:a pcm_s16le -f avi \
            "$DESKTOP_WORK/clip$i.avi" || desktop_fail "cannot generate clip $i"
        printf '<item><filename>%s</filename><format>0</format><path/></item>\r\n' "$DESKTOP_WORK/clip$i.avi"
    done
    printf '</list>\r\n'
} >"$list"

quelvid_windows() { timeout 3 xdotool search --onlyvisible --name '^Quelvid$' 2>/dev/null; }
# The main window among the program's windows: the only one that wide.
main_window() {
    local window WIDTH
    for window in $(quelvid_windows); do
        desktop_geometry "$window" && [ "$WIDTH" -ge 800 ] && echo "$window" && return 0
    done
    return 1
}
box_shown() { [ "$(quelvid_windows | wc -l)" -ge 2 ]; }
# Closes the message box in front of the main window.
close_box() {
    desktop_poll box_shown || desktop_fail "no message box ($1)"
    local box
    box=$(quelvid_windows | grep -v -x "$main" | head -n1)
    desktop_shot_settled "$DESKTOP_ARTEFACTS/$1.png"
    desktop_focus "$box" || desktop_fail "the message box took no focus ($1)"
    desktop_key Return
    desktop_poll -t 10 eval '[ "$(quelvid_windows | wc -l)" -eq 1 ]' || desktop_fail "the box stayed open ($1)"
}
outcomes() { cat "$state"/outcomes-* 2>/dev/null; }
# Rows are counted from 0 in the outcomes.
has_outcome() { outcomes | grep -q -P "^[0-9]+\t$1\t$2\t"; }
click_convert() { desktop_click "$main" 200 60; }
converting_row() { click_convert >/dev/null; has_outcome 0 start; }

# 1. The run, killed during row 3.
desktop_launch "$folder/quelvid" "$list"
desktop_poll -t 20 main_window >/dev/null || desktop_fail "the main window did not appear"
main=$(main_window)
desktop_focus "$main" || desktop_fail "the main window took no focus"
desktop_poll -t 10 eval 'ls "$state"/list-*.rfl >/dev/null 2>&1' || desktop_fail "the list was not kept"
desktop_poll -t 20 converting_row || desktop_fail "the run did not start"
desktop_poll -t 60 has_outcome 2 start || desktop_fail "row 3 did not start"
desktop_poll -t 5 test -s "$out/clip3.mp4" || desktop_fail "row 3 has no partial output"
has_outcome 2 end && desktop_fail "row 3 ended too soon for the test"
kill -KILL "$DESKTOP_PID"
wait "$DESKTOP_PID" 2>/dev/null
DESKTOP_PID=""
has_outcome 0 'end\tconverted' && has_outcome 1 'end\tconverted' || desktop_fail "rows 1-2 were not kept as converted"
[ -f "$state/lock" ] || desktop_fail "no lock was left behind"
sleep 0.5 # the encoder ends at once without its program
before=$(stat -c %Y.%s "$out/clip1.mp4" "$out/clip2.mp4") || desktop_fail "rows 1-2 have no outputs"
echo "ok: the program was killed during row 3"

# 2. The next start brings the list back.
desktop_launch "$folder/quelvid"
desktop_poll -t 20 main_window >/dev/null || desktop_fail "the main window did not appear again"
main=$(main_window)
close_box restored
[ -e "$out/clip3.mp4" ] && desktop_fail "the partial output of row 3 is still there"
desktop_shot_settled "$DESKTOP_ARTEFACTS/restored-list.png"
echo "ok: the list came back with a message, and the partial output of row 3 went"

# 3. Convert goes on with rows 3-6.
desktop_focus "$main" || desktop_fail "the main window took no focus"
desktop_poll -t 20 eval 'click_convert; has_outcome 2 start' || desktop_fail "Convert did not go on with row 3"
close_box finished
for i in 3 4 5 6; do
    has_outcome $((i - 1)) 'end\tconverted' || desktop_fail "row $i was not converted"
    [ -s "$out/clip$i.mp4" ] || desktop_fail "row $i has no output"
done
# One start each, from the first run.
[ "$(outcomes | grep -c -P '^[0-9]+\t[01]\tstart')" = 2 ] || desktop_fail "rows 1-2 started again"
ls "$out" | grep -q '_2' && desktop_fail "an output was made twice: $(ls "$out")"
[ "$(stat -c %Y.%s "$out/clip1.mp4" "$out/clip2.mp4")" = "$before" ] || desktop_fail "rows 1-2 were written again"
echo "ok: Convert finished rows 3-6 only"

# 4. A clean close leaves nothing to take up.
kill -TERM "$DESKTOP_PID"
wait "$DESKTOP_PID"
code=$?
DESKTOP_PID=""
[ "$code" = 0 ] || desktop_fail "exit code $code after SIGTERM"
left=$(ls -A "$state")
[ -z "$left" ] || desktop_fail "the clean close left $left"
echo "ok: the clean close removed the kept list"
desktop_pass "a run cut off by kill -KILL was taken up again"
