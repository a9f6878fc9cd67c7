#!/usr/bin/env bash
# One window per session: a second start with a file hands it to the running window and ends with
# code 0; the running window offers it in the Add Files dialog and, after OK, shows one more row.
# A start without files only raises the window. Both starts share a private runtime folder.
#   second_instance.sh <quelvid executable> <artefact folder>
set -u
source "$(dirname "$0")/../common/desktop.sh"
desktop_begin "$2"
program=$1
runtime=$DESKTOP_WORK/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
printf 'not really a video' >"$DESKTOP_WORK/first clip.avi"
printf 'not really a video' >"$DESKTOP_WORK/second clip.avi"
cd "$DESKTOP_WORK" || exit 1

accept_add_files() {
    local add
    add=$(desktop_wait_window --name '^Add Files$') || desktop_fail "the Add Files dialog did not open ($1)"
    desktop_focus "$add" || desktop_fail "the Add Files dialog took no focus"
    desktop_key alt+o
    desktop_wait_gone --name '^Add Files$' || desktop_fail "the Add Files dialog stayed open"
}
one_window() { [ "$(timeout 3 xdotool search --onlyvisible --name '^Quelvid$' 2>/dev/null | grep -c .)" = 1 ]; }

desktop_launch "$program" "first clip.avi"
main=$(desktop_wait_window --name '^Quelvid$') || desktop_fail "the main window did not appear"
accept_add_files "first start"
desktop_focus "$main" || desktop_fail "the main window took no focus"
desktop_geometry "$main"
desktop_shot_settled "$DESKTOP_ARTEFACTS/one-row.png" || desktop_fail "no screenshot"

# A relative name: the second start makes it absolute against its own working folder.
start=$SECONDS
timeout 30 "$program" "second clip.avi" >"$DESKTOP_ARTEFACTS/second.log" 2>&1
code=$?
[ $code = 0 ] || desktop_fail "the second start ended with code $code: $(cat "$DESKTOP_ARTEFACTS/second.log")"
echo "the second start handed over and ended after $((SECONDS - start)) s"
accept_add_files "hand-over"
desktop_poll -t 10 one_window || desktop_fail "more than one main window"
desktop_focus "$main" || desktop_fail "the main window took no focus"
desktop_shot_settled "$DESKTOP_ARTEFACTS/two-rows.png" || desktop_fail "no screenshot"

# The item list's rows: the list panel at (16, 136), the list 40 below its top, inside a 5-pixel
# margin; one row is 25 pixels high.
row() { echo "700x25+$((X + 21))+$((Y + 181 + 25 * ($1 - 1)))"; }
for n in 1 2 3; do
    desktop_crop "$DESKTOP_ARTEFACTS/one-row.png" "$(row $n)" "$DESKTOP_WORK/before-$n.png"
    desktop_crop "$DESKTOP_ARTEFACTS/two-rows.png" "$(row $n)" "$DESKTOP_WORK/after-$n.png"
done
[ "$(desktop_changed "$DESKTOP_WORK/before-1.png" "$DESKTOP_WORK/after-1.png")" -lt 50 ] ||
    desktop_fail "the first row changed"
[ "$(desktop_changed "$DESKTOP_WORK/before-2.png" "$DESKTOP_WORK/after-2.png")" -gt 200 ] ||
    desktop_fail "no second row appeared"
[ "$(desktop_changed "$DESKTOP_WORK/before-3.png" "$DESKTOP_WORK/after-3.png")" -lt 50 ] ||
    desktop_fail "more than one row was added"

# Without files a second start only raises the window.
timeout 30 "$program" >>"$DESKTOP_ARTEFACTS/second.log" 2>&1 || desktop_fail "a start without files failed"
desktop_poll -t 5 one_window || desktop_fail "a start without files opened a window"
[ -z "$(desktop_search_once --name '^Add Files$')" ] || desktop_fail "a start without files opened Add Files"
desktop_pass "the second start handed its file over: one window, one more row"
