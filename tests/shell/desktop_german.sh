#!/usr/bin/env bash
# The program in German, as a user whose locale is German starts it: the file dialog of Add comes up
# with Qt's own German title, the Add Files dialog with ours. Screenshots of the main window and of
# the Add Files dialog are kept in the artefact folder (window-de.png, add-files-de.png).
#   desktop_german.sh <quelvid executable> <artefact folder>
# Exits 77 (skipped) when the desktop tools are missing; it installs nothing.
set -u
program=$1
source "$(dirname "$0")/../common/desktop.sh"
desktop_begin "$2"

clip="$DESKTOP_WORK/Urlaub am Meer.avi"
printf 'not really a video' >"$clip"

unset LC_ALL LC_MESSAGES
export LANGUAGE=de LANG=de_DE.UTF-8
desktop_launch "$program"

main=$(desktop_wait_window -t 60 --name '^Quelvid$') || desktop_fail "the main window did not appear"
desktop_geometry "$main" || desktop_fail "the main window has no geometry"
desktop_shot_settled "$DESKTOP_ARTEFACTS/main.png" "$main" || desktop_fail "the main window never stopped changing"
desktop_crop "$DESKTOP_ARTEFACTS/main.png" "${WIDTH}x${HEIGHT}+${X}+${Y}" "$DESKTOP_ARTEFACTS/window-de.png"

# The Add caption; Qt's file dialog says "Öffnen" when Qt's own German translation is loaded.
dialog=""
for _ in 1 2 3 4 5 6; do
    desktop_click "$main" 72 104
    dialog=$(desktop_wait_window -t 10 --name '^.+ffnen$') && break
done
[ -n "$dialog" ] || desktop_fail "no file dialog with the German title"
desktop_enter_name '^.+ffnen$' "$clip" || desktop_fail "the file dialog stayed open"
add=$(desktop_wait_window -t 10 --name '^Dateien hinzuf') || desktop_fail "no Add Files dialog with the German title"
desktop_geometry "$add" || desktop_fail "the Add Files dialog has no geometry"
desktop_shot_settled "$DESKTOP_ARTEFACTS/add.png" "$add" || desktop_fail "the Add Files dialog never stopped changing"
desktop_crop "$DESKTOP_ARTEFACTS/add.png" "${WIDTH}x${HEIGHT}+${X}+${Y}" "$DESKTOP_ARTEFACTS/add-files-de.png"

closed=""
for _ in 1 2 3 4 5; do
    desktop_focus "$add" || continue
    desktop_key Escape
    desktop_wait_gone -t 10 --name '^Dateien hinzuf' && closed=yes && break
done
[ -n "$closed" ] || desktop_fail "the Add Files dialog did not close on Escape"
desktop_pass "German titles; screenshots in $DESKTOP_ARTEFACTS"
