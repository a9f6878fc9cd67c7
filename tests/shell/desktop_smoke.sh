#!/usr/bin/env bash
# Desktop smoke test: starts the real program on a virtual X server, clicks the Add caption, answers
# the file dialog by typing a path, confirms the Add Files dialog and checks that a row appeared in
# the item list. Screenshots before and after are kept in the artefact folder.
#   desktop_smoke.sh <quelvid executable> <artefact folder>
# Exits 77 (skipped) when the desktop tools are missing; it installs nothing.
set -u
program=$1
source "$(dirname "$0")/../common/desktop.sh"
desktop_begin "$2"

clip="$DESKTOP_WORK/smoke clip.avi"
printf 'not really a video' >"$clip"

desktop_launch "$program"

main=$(desktop_wait_window -t 60 --name '^Quelvid$') || desktop_fail "the main window did not appear"
desktop_geometry "$main" || desktop_fail "the main window has no geometry"
[ "$WIDTH" = 861 ] && [ "$HEIGHT" = 529 ] || desktop_fail "main window is ${WIDTH}x${HEIGHT}, not 861x529"
desktop_shot_settled "$DESKTOP_ARTEFACTS/before.png" "$main" || desktop_fail "the main window never stopped changing"

# The first row of the item list: the list panel at (16, 136), the list 40 below its top, inside a
# 5-pixel margin; one row is 25 pixels high.
row="700x25+$((X + 21))+$((Y + 181))"
desktop_crop "$DESKTOP_ARTEFACTS/before.png" "$row" "$DESKTOP_WORK/row-before.png"

# The Add caption ("Add" at 60, 96) acts as part of its button. A window that has just been mapped
# may not take a click yet, so the click is repeated until the dialog opens; once it is open the
# main window is blocked and a repeated click does nothing.
dialog=""
for _ in 1 2 3 4 5 6; do
    desktop_click "$main" 72 104
    dialog=$(desktop_wait_window -t 10 --name '^Open$') && break
done
[ -n "$dialog" ] || desktop_fail "the file dialog did not open"

desktop_enter_name '^Open$' "$clip" || desktop_fail "the file dialog stayed open"
add=$(desktop_wait_window -t 10 --name '^Add Files$') || desktop_fail "the Add Files dialog did not open"

closed=""
for _ in 1 2 3 4 5; do
    desktop_focus "$add" || continue
    desktop_key alt+o
    desktop_wait_gone -t 10 --name '^Add Files$' && closed=yes && break
done
[ -n "$closed" ] || desktop_fail "the Add Files dialog did not close on Alt+O"

# Before: an empty row of plain list colour. After: the status picture and the path are drawn there.
row_has_item() {
    desktop_shot "$DESKTOP_ARTEFACTS/after.png" || return 1
    desktop_crop "$DESKTOP_ARTEFACTS/after.png" "$row" "$DESKTOP_WORK/row-after.png"
    changed=$(desktop_changed "$DESKTOP_WORK/row-before.png" "$DESKTOP_WORK/row-after.png")
    [ "$changed" -gt 200 ] 2>/dev/null
}
changed=0
desktop_poll -t 20 row_has_item || desktop_fail "no item appeared in the list ($changed pixels changed)"
echo "pixels changed in the first row: $changed"
desktop_pass "the item appeared; screenshots in $DESKTOP_ARTEFACTS"
