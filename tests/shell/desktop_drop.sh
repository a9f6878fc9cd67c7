#!/usr/bin/env bash
# Drag and drop as a user does it: a file dragged from another program (a small XDND source) onto
# the item list opens the Add Files dialog with that file listed; OK adds its row.
#   desktop_drop.sh <quelvid executable> <artefact folder> <drag source>
set -u
source "$(dirname "$0")/../common/desktop.sh"
program=$1
source_program=$3
desktop_begin "$2"
export XDG_CONFIG_HOME="$DESKTOP_WORK/config" XDG_RUNTIME_DIR="$DESKTOP_WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

clip="$DESKTOP_WORK/dropped clip.avi"
printf 'not really a video' >"$clip"

desktop_launch "$program"
main=$(desktop_wait_window --name '^Quelvid$') || desktop_fail "the main window did not appear"
desktop_geometry "$main" || desktop_fail "no geometry for the main window"
mx=$X my=$Y
"$source_program" "$clip" >"$DESKTOP_ARTEFACTS/source.log" 2>&1 &
source_pid=$!
desktop_on_exit "kill $source_pid 2>/dev/null; wait $source_pid 2>/dev/null"
drag=$(desktop_wait_window --name '^drag source$') || desktop_fail "the drag source did not appear"
desktop_geometry "$drag" || desktop_fail "no geometry for the drag source"
sx=$((X + 60)) sy=$((Y + 60))
# The item list: the list panel at (16, 136), the list 40 below its top; aim at its middle.
tx=$((mx + 16 + 300)) ty=$((my + 136 + 40 + 100))
desktop_shot_settled "$DESKTOP_ARTEFACTS/before.png" || desktop_fail "no screenshot"
row="700x25+$((mx + 21))+$((my + 181))"
desktop_crop "$DESKTOP_ARTEFACTS/before.png" "$row" "$DESKTOP_WORK/row-before.png"

# Press in the source, move across in steps (each step is one XDND position message; the pause
# between them paces the motion, it waits for nothing), release over the list. Repeated until the
# Add Files dialog shows, in case a step was lost.
drag_once() {
    timeout 5 xdotool mousemove "$sx" "$sy" mousedown 1 2>/dev/null
    local i
    for i in 1 2 3 4 5 6 7 8 9 10; do
        timeout 5 xdotool mousemove $((sx + (tx - sx) * i / 10)) $((sy + (ty - sy) * i / 10)) 2>/dev/null
        sleep 0.05
    done
    timeout 5 xdotool mousemove "$((tx + 2))" "$ty" mouseup 1 2>/dev/null
    desktop_wait_window -t 3 --name '^Add Files$' >/dev/null
}
desktop_poll -t 30 drag_once || desktop_fail "the drop opened no Add Files dialog"
add=$(desktop_wait_window --name '^Add Files$') || desktop_fail "the Add Files dialog did not open"
desktop_shot_settled "$DESKTOP_ARTEFACTS/add-files.png" || desktop_fail "no screenshot"

# The dialog lists the dropped file: its first row (list box at 9, 8 inside a 5-pixel margin) is
# drawn, where an empty list box would be plain white.
desktop_geometry "$add" || desktop_fail "no geometry for the Add Files dialog"
desktop_crop "$DESKTOP_ARTEFACTS/add-files.png" "380x30+$((X + 20))+$((Y + 14))" "$DESKTOP_WORK/listed.png"
convert -size 380x30 xc:white "$DESKTOP_WORK/white.png"
listed=$(desktop_changed "$DESKTOP_WORK/white.png" "$DESKTOP_WORK/listed.png")
echo "pixels drawn in the dialog's first file row: $listed"
[ "${listed:-0}" -gt 200 ] 2>/dev/null || desktop_fail "the Add Files dialog lists no file"

desktop_focus "$add" || desktop_fail "the Add Files dialog took no focus"
desktop_key alt+o
desktop_wait_gone --name '^Add Files$' || desktop_fail "the Add Files dialog stayed open"
desktop_focus "$main" || desktop_fail "the main window took the focus back"
desktop_shot_settled "$DESKTOP_ARTEFACTS/after.png" || desktop_fail "no screenshot"
desktop_crop "$DESKTOP_ARTEFACTS/after.png" "$row" "$DESKTOP_WORK/row-after.png"
changed=$(desktop_changed "$DESKTOP_WORK/row-before.png" "$DESKTOP_WORK/row-after.png")
echo "pixels changed in the first row: $changed"
[ "${changed:-0}" -gt 200 ] 2>/dev/null || desktop_fail "no item appeared in the list"
desktop_pass "the dropped file was offered in the Add Files dialog and added"
