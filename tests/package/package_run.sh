#!/usr/bin/env bash
# The unpacked package's program, started by an unprivileged user with a video on its command line:
# the Add Files dialog lists it, OK adds it, Convert converts it into ~/Videos/Quelvid/ (the program
# folder belongs to root), the output plays, and the program folder is left untouched. The windows
# carry the application icon. Then `quelvid --convert` converts the clip again without a display.
#   package_run.sh <folder with the .deb> <version> <artefact folder>
set -u
source "$(dirname "$0")/../common/desktop.sh"
desktop_begin "$3" dpkg-deb ffmpeg ffprobe xprop setpriv
deb="$1/quelvid_$2_amd64.deb"
[ -f "$deb" ] || desktop_fail "no $deb (package_build must run first)"

user=()
if [ "$(id -u)" -eq 0 ]; then
    # As root every file is writable: run as nobody, so the program meets an installed system's
    # permissions.
    user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    owner=65534:65534
else
    owner=$(id -u):$(id -g)
fi
chmod 755 "$DESKTOP_WORK"
root=$DESKTOP_WORK/root
dpkg-deb -x "$deb" "$root" || desktop_fail "dpkg-deb -x"
chmod 755 "$root"
home=$DESKTOP_WORK/home
mkdir -p "$home/.config" "$home/.cache" "$home/.local/share" "$home/runtime"
chmod 700 "$home/runtime"
clip="$home/my clip.mp4"
ffmpeg -v error -f lavfi -i testsrc=duration=1:size=160x120:rate=10 -pix_fmt yuv420p "$clip" ||
    desktop_fail "could not make the clip"
chown -R "$owner" "$home"
program=$root/usr/lib/quelvid/quelvid
listing() { (cd "$root" && find . -printf '%p %y %s %m %T@ %l\n' | sort); }
listing >"$DESKTOP_WORK/before.txt"

desktop_launch "${user[@]}" env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
    XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" "$program" "$clip"

main=$(desktop_wait_window --name '^Quelvid$') || desktop_fail "the main window did not appear"
# xprop draws each size of _NET_WM_ICON; the window must carry the small and the large ones.
icon=$(timeout 10 xprop -id "$main" _NET_WM_ICON 2>/dev/null)
for size in 16 32 48; do
    grep -q "Icon ($size x $size)" <<<"$icon" || desktop_fail "the main window's icon has no $size x $size picture"
done
add=$(desktop_wait_window --name '^Add Files$') || desktop_fail "the Add Files dialog did not open for the clip"
desktop_shot "$DESKTOP_ARTEFACTS/add-files.png"
desktop_focus "$add" || desktop_fail "the Add Files dialog took no focus"
desktop_key alt+o
desktop_wait_gone --name '^Add Files$' || desktop_fail "the Add Files dialog stayed open"
desktop_focus "$main" || desktop_fail "the main window took no focus"
desktop_geometry "$main"
desktop_shot_settled "$DESKTOP_ARTEFACTS/added.png"
# The Convert button's picture, 144, 16, 112 x 101.
desktop_click "$main" 200 60
has_end_message() { [ "$(timeout 3 xdotool search --onlyvisible --name '^Quelvid$' 2>/dev/null | grep -c .)" -ge 2 ]; }
desktop_poll -t 120 has_end_message || desktop_fail "no message at the end of the run"
desktop_shot "$DESKTOP_ARTEFACTS/done.png"

outputs=$(find "$home/Videos/Quelvid" -type f 2>/dev/null)
[ "$(echo "$outputs" | grep -c .)" = 1 ] || desktop_fail "expected one output in ~/Videos/Quelvid, found: '$outputs'"
[ "$(stat -c %u "$outputs")" = "${owner%%:*}" ] || desktop_fail "the output does not belong to the user"
duration=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$outputs")
streams=$(ffprobe -v error -select_streams v -show_entries stream=codec_type -of csv=p=0 "$outputs")
[ "$streams" = video ] || desktop_fail "the output has no video stream: $outputs"
awk -v d="$duration" 'BEGIN { exit !(d > 0.5) }' || desktop_fail "the output lasts $duration s"

# The same program without a display: `quelvid --convert` hands over to quelvid-cli beside it, which
# converts the clip for a script, as the same user, with nothing but PATH and HOME.
mkdir -p "$home/cli-out" && chown "$owner" "$home/cli-out"
"${user[@]}" env -i HOME="$home" PATH=/usr/bin:/bin "$program" --convert --format 0 --output "$home/cli-out" \
    --report "$home/cli-out.jsonl" "$clip" 2>"$DESKTOP_ARTEFACTS/convert.log"
status=$?
cat "$DESKTOP_ARTEFACTS/convert.log"
[ $status = 0 ] || desktop_fail "quelvid --convert without a display ended with $status"
cli_output=$(find "$home/cli-out" -type f)
[ "$(echo "$cli_output" | grep -c .)" = 1 ] || desktop_fail "expected one output in cli-out, found: '$cli_output'"
[ "$(ffprobe -v error -select_streams v -show_entries stream=codec_type -of csv=p=0 "$cli_output")" = video ] ||
    desktop_fail "the --convert output has no video stream: $cli_output"
grep -q '"status":"converted"' "$home/cli-out.jsonl" || desktop_fail "the report holds no converted item"

listing >"$DESKTOP_WORK/after.txt"
diff "$DESKTOP_WORK/before.txt" "$DESKTOP_WORK/after.txt" || desktop_fail "the program folder changed"
desktop_pass "converted into $outputs ($duration s), program folder untouched"
