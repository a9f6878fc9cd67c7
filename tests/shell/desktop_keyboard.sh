#!/usr/bin/env bash
# The window by keyboard alone, through the real program on a virtual X server: Tab to Add and
# Space, the file typed into the file dialog, the second format chosen in the Add Files dialog with
# the arrows and OK pressed with Return; Tab to Convert and Space; the end message closed with
# Return; Shift+F10 opens the item menu at the row and Escape closes it; Enter on the row opens
# Properties, Escape closes it. The converted file must be a real video. No mouse event is sent.
# Screenshots of every step are kept in the artefact folder (focus-*.png, properties.png).
#   desktop_keyboard.sh <quelvid executable> <artefact folder> <ffmpeg>
# Skipped (77) when Xvfb, the desktop tools or ffprobe are missing.
set -u
source "$(dirname "$0")/../common/desktop.sh"
program=$1
ffmpeg=$3
desktop_begin "$2" ffprobe

# A program folder of our own with two quick formats; the output goes to its convert/ folder.
folder="$DESKTOP_WORK/app"
mkdir -p "$folder/bin" "$folder/convert"
cp "$program" "$folder/quelvid" || desktop_fail "cannot copy the program"
ln -s "$ffmpeg" "$folder/bin/ffmpeg"
cat >"$folder/command" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<formats>
  <entry><format>AVI quick</format><params>-nostdin -n -c:v mpeg4 -q:v 8 -an</params><ext>avi</ext></entry>
  <entry><format>MKV quick</format><params>-nostdin -n -c:v mpeg4 -q:v 8 -an</params><ext>mkv</ext></entry>
</formats>
XML
export XDG_CONFIG_HOME="$DESKTOP_WORK/config" XDG_RUNTIME_DIR="$DESKTOP_WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

clip="$DESKTOP_WORK/clip.avi"
"$ffmpeg" -nostdin -v error -y -f lavfi -i testsrc=duration=1:size=160x120:rate=10 -c:v mpeg4 "$clip" ||
    desktop_fail "cannot generate the clip"
output="$folder/convert/clip.mkv"

desktop_launch "$folder/quelvid"
main=$(desktop_wait_window -t 60 --name '^Quelvid$') || desktop_fail "the main window did not appear"
desktop_shot_settled "$DESKTOP_ARTEFACTS/start.png" "$main" || desktop_fail "the main window never settled"

# The focus starts on Import; Export, the List tab and the list come before Add. A window that has
# just been mapped may not take keys yet: the keys are sent again until the file dialog opens.
dialog=""
for _ in 1 2 3 4 5; do
    desktop_focus "$main" || continue
    desktop_key Tab
    desktop_shot_settled "$DESKTOP_ARTEFACTS/focus-export.png" "$main"
    desktop_key Tab Tab Tab
    desktop_shot_settled "$DESKTOP_ARTEFACTS/focus-add.png" "$main"
    desktop_key space
    dialog=$(desktop_wait_window -t 10 --name '^Open$') && break
    # Not opened: start again from Import.
    desktop_key shift+Tab shift+Tab shift+Tab shift+Tab
done
[ -n "$dialog" ] || desktop_fail "Space on Add did not open the file dialog"
desktop_enter_name '^Open$' "$clip" || desktop_fail "the file dialog stayed open"

add=$(desktop_wait_window -t 10 --name '^Add Files$') || desktop_fail "the Add Files dialog did not open"
desktop_focus "$add" || desktop_fail "the Add Files dialog took no focus"
# The file list has the focus; Tab to the format box, Down chooses the second format.
desktop_key Tab
desktop_key Down
desktop_shot_settled "$DESKTOP_ARTEFACTS/focus-format.png" "$add" || desktop_fail "no screenshot"
desktop_key Tab
desktop_shot_settled "$DESKTOP_ARTEFACTS/focus-folder.png" "$add" || desktop_fail "no screenshot"
desktop_key Tab
desktop_shot_settled "$DESKTOP_ARTEFACTS/focus-folder-button.png" "$add" || desktop_fail "no screenshot"
desktop_key Tab
desktop_shot_settled "$DESKTOP_ARTEFACTS/focus-beside.png" "$add" || desktop_fail "no screenshot"
desktop_key Tab Tab
desktop_shot_settled "$DESKTOP_ARTEFACTS/focus-ok.png" "$add" || desktop_fail "no screenshot"
desktop_key Return
desktop_wait_gone -t 10 --name '^Add Files$' || desktop_fail "Return on OK did not close the Add Files dialog"

# Back in the main window the focus is on Add again; Convert is next.
desktop_focus "$main" || desktop_fail "the main window took no focus"
desktop_key Tab
desktop_shot_settled "$DESKTOP_ARTEFACTS/focus-convert.png" "$main" || desktop_fail "no screenshot"
desktop_key space

quelvid_windows() { timeout 3 xdotool search --onlyvisible --name '^Quelvid$' 2>/dev/null | wc -l; }
end_box_shown() { [ "$(quelvid_windows)" -ge 2 ]; }
desktop_poll -t 60 end_box_shown || desktop_fail "the run did not end with its message"
box=$(timeout 3 xdotool search --onlyvisible --name '^Quelvid$' 2>/dev/null | grep -v -x "$main" | head -n1)
desktop_focus "$box" || desktop_fail "the end message took no focus"
desktop_shot_settled "$DESKTOP_ARTEFACTS/end-message.png" || desktop_fail "no screenshot"
desktop_key Return
desktop_poll -t 10 eval '[ "$(quelvid_windows)" -eq 1 ]' || desktop_fail "Return did not close the end message"

[ -s "$output" ] || desktop_fail "no output file $output"
streams=$(ffprobe -v error -select_streams v -show_entries stream=codec_type,width,height \
    -of csv=p=0 "$output") || desktop_fail "ffprobe cannot read $output"
[ "$streams" = "video,160,120" ] || desktop_fail "the output is not the clip's video: '$streams'"
frames=$(ffprobe -v error -count_frames -select_streams v -show_entries stream=nb_read_frames \
    -of csv=p=0 "$output")
[ "${frames:-0}" -ge 5 ] 2>/dev/null || desktop_fail "the output has ${frames:-no} frames"

# The run left the focus on the list, on the row it converted. Shift+F10 opens the item menu there.
desktop_focus "$main" || desktop_fail "the main window took no focus"
desktop_shot_settled "$DESKTOP_ARTEFACTS/focus-list.png" "$main" || desktop_fail "no screenshot"
desktop_key shift+F10
menu_open() { [ "$(timeout 3 xdotool search --onlyvisible --class quelvid 2>/dev/null | wc -l)" -ge 2 ]; }
desktop_poll -t 10 menu_open || desktop_fail "Shift+F10 did not open the item menu"
desktop_shot_settled "$DESKTOP_ARTEFACTS/item-menu.png" || desktop_fail "no screenshot"
desktop_key Escape
desktop_poll -t 10 eval '! menu_open' || desktop_fail "Escape did not close the item menu"

# Enter opens Properties for the focused row.
desktop_focus "$main" || desktop_fail "the main window took no focus"
desktop_key Return
props=$(desktop_wait_window -t 10 --name '^Item Property$') || desktop_fail "Enter did not open Properties"
desktop_focus "$props" || desktop_fail "Properties took no focus"
desktop_key Tab
desktop_shot_settled "$DESKTOP_ARTEFACTS/properties.png" || desktop_fail "no screenshot"
desktop_key Escape
desktop_wait_gone -t 10 --name '^Item Property$' || desktop_fail "Escape did not close Properties"

# The list's tab before the list, and the update link four Tabs after it, show their marks too.
desktop_focus "$main" || desktop_fail "the main window took no focus"
desktop_key shift+Tab
desktop_shot_settled "$DESKTOP_ARTEFACTS/focus-list-tab.png" "$main" || desktop_fail "no screenshot"
desktop_key Tab Tab Tab Tab Tab
desktop_shot_settled "$DESKTOP_ARTEFACTS/focus-update-link.png" "$main" || desktop_fail "no screenshot"

desktop_pass "added, converted to $(basename "$output") and opened Properties by keyboard alone"
