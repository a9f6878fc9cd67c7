#!/usr/bin/env bash
# What the desktop session hears of the window's runs, through the real program on a virtual X
# server, over two private buses (one stands in for the system bus) with stand-in services
# (busStandIns.py) and dbus-monitor:
#  1. a run of two rows that ends while another window has the focus: logind's inhibitor
#     ("sleep:idle", "Quelvid", "Converting 2 files", "block") is held while it converts and released
#     at its end; one notification tells the end in the window's words, and its action opens the
#     output folder; the taskbar progress goes from 0 up to 1 and is then hidden;
#  2. a run that ends with the window in front: no notification, the inhibitor released;
#  3. kill -KILL during a run releases the inhibitor;
#  4. an inhibitor that logind hands out only after the run has ended is released at once;
#  5. without logind on the system bus the desktop portal's inhibitor is taken and closed instead.
#   desktop_session.sh <quelvid executable> <artefact folder> <ffmpeg>
# Skipped (77) when Xvfb and the desktop tools, dbus-daemon, dbus-monitor or python3-dbus are missing.
set -u
source "$(dirname "$0")/../common/desktop.sh"
program=$1
ffmpeg=$3
standins="$(cd "$(dirname "$0")" && pwd)/busStandIns.py"
desktop_begin "$2" dbus-daemon dbus-monitor dbus-send xmessage
# The first python3 on the PATH may be one without the system's D-Bus bindings.
if ! /usr/bin/python3 -c 'import dbus, dbus.mainloop.glib; from gi.repository import GLib' 2>/dev/null; then
    echo "SKIP: /usr/bin/python3 lacks python3-dbus or python3-gi."
    exit 77
fi

# Two private buses: the session bus and one standing in for the system bus.
start_bus() { # name: prints the address
    local name=$1
    dbus-daemon --session --nofork --address="unix:path=$DESKTOP_WORK/$name.socket" --print-address=3 \
        3>"$DESKTOP_WORK/$name.address" >"$DESKTOP_ARTEFACTS/$name-bus.log" 2>&1 &
    echo $! >"$DESKTOP_WORK/$name.pid"
}
start_bus session
start_bus system
bus_ready() { [ -s "$DESKTOP_WORK/$1.address" ]; }
desktop_poll -t 10 bus_ready session && desktop_poll -t 10 bus_ready system || desktop_fail "no private bus"
session_pid=$(cat "$DESKTOP_WORK/session.pid")
system_pid=$(cat "$DESKTOP_WORK/system.pid")
desktop_on_exit 'kill $session_pid $system_pid 2>/dev/null'
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$DESKTOP_WORK/session.address")
export DBUS_SYSTEM_BUS_ADDRESS=$(head -n1 "$DESKTOP_WORK/system.address")

# The stand-ins and the monitor, each recording into the artefact folder.
login_log="$DESKTOP_ARTEFACTS/login1.log"
session_log="$DESKTOP_ARTEFACTS/session-services.log"
monitor_log="$DESKTOP_ARTEFACTS/monitor.log"
rm -f "$login_log" "$session_log" "$monitor_log"
/usr/bin/python3 "$standins" --bus "$DBUS_SYSTEM_BUS_ADDRESS" --log "$login_log" login1 \
    >"$DESKTOP_ARTEFACTS/login1.out" 2>&1 &
login_pid=$!
/usr/bin/python3 "$standins" --bus "$DBUS_SESSION_BUS_ADDRESS" --log "$session_log" notifications portal \
    >"$DESKTOP_ARTEFACTS/session-services.out" 2>&1 &
services_pid=$!
dbus-monitor --address "$DBUS_SESSION_BUS_ADDRESS" >"$monitor_log" 2>&1 &
monitor_pid=$!
desktop_on_exit 'kill $login_pid $services_pid $monitor_pid 2>/dev/null'
has_line() { grep -q -x -F -- "$2" "$1" 2>/dev/null; }
desktop_poll -t 20 has_line "$login_log" ready || desktop_fail "the logind stand-in did not start"
desktop_poll -t 20 has_line "$session_log" ready || desktop_fail "the session stand-ins did not start"
desktop_poll -t 10 grep -q NameAcquired "$monitor_log" || desktop_fail "dbus-monitor did not start"

# A program folder of our own whose one format never runs faster than the clip plays, so a row
# converts for as long as its clip lasts; an xdg-open of ours records what the program opens.
folder="$DESKTOP_WORK/app"
mkdir -p "$folder/bin" "$folder/convert" "$DESKTOP_WORK/fakebin"
cp "$program" "$folder/quelvid" || desktop_fail "cannot copy the program"
ln -s "$ffmpeg" "$folder/bin/ffmpeg"
cat >"$folder/command" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<formats>
  <entry><format>MP4 real time</format><params>-nostdin -n -vf realtime -c:v mpeg4 -q:v 8 -c:a aac -b:a 32k</params><ext>mp4</ext></entry>
</formats>
XML
opened="$DESKTOP_WORK/opened"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$opened" >"$DESKTOP_WORK/fakebin/xdg-open"
chmod +x "$DESKTOP_WORK/fakebin/xdg-open"
export PATH="$DESKTOP_WORK/fakebin:$PATH"
export XDG_CONFIG_HOME="$DESKTOP_WORK/config" XDG_RUNTIME_DIR="$DESKTOP_WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

clip="$DESKTOP_WORK/clip.avi"
"$ffmpeg" -nostdin -v error -y -f lavfi -i testsrc=size=96x64:rate=10 -f lavfi \
    -i sine=frequency=440:sample_rate=8000 -t 3 -c:v mpeg4 -c:a pcm_s16le -f avi "$clip" ||
    desktop_fail "cannot generate the clip"
write_list() { # file count
    local i
    {
        printf '<?xml version="1.0" encoding="UTF-8"?>\r\n<list>\r\n'
        for ((i = 0; i < $2; i++)); do
            printf '<item><filename>%s</filename><format>0</format><path/></item>\r\n' "$clip"
        done
        printf '</list>\r\n'
    } >"$1"
}
write_list "$DESKTOP_WORK/two.rfl" 2
write_list "$DESKTOP_WORK/one.rfl" 1

children_of() { # pid: its live children
    local stat line state ppid rest
    for stat in /proc/[0-9]*/stat; do
        read -r line 2>/dev/null <"$stat" || continue
        read -r state ppid rest <<<"${line##*) }"
        [ "$state" != Z ] && [ "$ppid" = "$1" ] && echo "${line%% *}"
    done
}
# A row converts while the program has a child that is the encoder: not ffmpeg answering what an
# encoder can do (the program asks that before a run), nor ffprobe looking inside an input.
converting() {
    local pid line
    for pid in $(children_of "$DESKTOP_PID"); do
        line=$(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline")
        [[ "$line" != *" -h "* && "$line" != *ffprobe* ]] && return 0
    done
    return 1
}
click_until_encoder() {
    timeout 3 xdotool mousemove --window "$main" 200 60 click 1 >/dev/null 2>&1
    converting
}
# Presses Convert (clicked again until the encoder runs: the list arrives once the window is up).
convert() {
    desktop_focus "$main" || desktop_fail "the main window took no focus"
    desktop_poll -t 20 click_until_encoder || desktop_fail "no encoder started"
}
quelvid_windows() { timeout 3 xdotool search --onlyvisible --name '^Quelvid$' 2>/dev/null | wc -l; }
end_box_shown() { [ "$(quelvid_windows)" -ge 2 ]; }
# Waits for the end-of-run box and closes it.
close_end_box() {
    desktop_poll end_box_shown || desktop_fail "no message at the end of the run"
    local box
    box=$(timeout 3 xdotool search --onlyvisible --name '^Quelvid$' 2>/dev/null | grep -v -x "$main" | head -n1)
    desktop_focus "$box" || desktop_fail "the end box took no focus"
    desktop_key Return
    desktop_poll -t 10 eval '[ "$(quelvid_windows)" -eq 1 ]' || desktop_fail "the end box stayed open"
}
count_lines() { grep -c -- "$2" "$1" 2>/dev/null; }
# The taskbar progress hidden so far; the program sends a notification before it hides the progress,
# and the bus hands one sender's messages on in order, so once the monitor has seen the hiding every
# notification of that run is in its log too.
hidden_count() { grep -A1 '"progress-visible"' "$monitor_log" | grep -c 'boolean false'; }
notify_calls() { grep -c 'interface=org.freedesktop.Notifications; member=Notify' "$monitor_log"; }

# 1. The window in the background at the end.
desktop_launch "$folder/quelvid" "$DESKTOP_WORK/two.rfl"
main=$(desktop_wait_window --name '^Quelvid$') || desktop_fail "the main window did not appear"
convert
desktop_poll -t 10 has_line "$login_log" $'inhibit\tsleep:idle\tQuelvid\tConverting 2 files\tblock\t1' ||
    desktop_fail "no inhibitor was taken for the run"
# Still converting after the log was read: the inhibitor was held while the run went on.
held=$(count_lines "$login_log" '^released')
converting || desktop_fail "the run ended before the inhibitor could be checked"
[ "$held" = 0 ] || desktop_fail "the inhibitor was released during the run"
echo "ok: the inhibitor is held during the run"
xmessage -name elsewhere "another program" &
other_pid=$!
desktop_on_exit 'kill $other_pid 2>/dev/null'
other=$(desktop_wait_window --classname '^elsewhere$') || desktop_fail "the other window did not appear"
desktop_focus "$other" || desktop_fail "the other window took no focus"
desktop_poll -t 60 has_line "$login_log" $'released\t1' || desktop_fail "the inhibitor was not released at the end"
close_end_box
notify=$'notify\tQuelvid\t0\torg.quelvid.Quelvid\tQuelvid\tCongratulations, works done!\topen-folder,Open output folder\tdesktop-entry=org.quelvid.Quelvid\t-1\t1'
desktop_poll -t 10 has_line "$session_log" "$notify" || desktop_fail "no notification of the end (or not as expected)"
[ "$(count_lines "$session_log" '^notify')" = 1 ] || desktop_fail "more than one notification"
echo "ok: the end was told by one notification"

dbus-send --bus="$DBUS_SESSION_BUS_ADDRESS" --type=method_call --dest=org.freedesktop.Notifications \
    /org/quelvid/StandIn org.quelvid.StandIn.InvokeAction uint32:1 string:open-folder ||
    desktop_fail "cannot invoke the notification's action"
desktop_poll -t 10 has_line "$opened" "file://$folder/convert/" || desktop_fail "the output folder was not opened"
echo "ok: the notification's action opened the output folder"

# The launcher signals of the run: progress and visibility, one "progress visible" pair a line.
launcher=$(/usr/bin/python3 - "$monitor_log" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
for block in re.split(r"\n(?=\S)", text):
    if "member=Update" not in block or "interface=com.canonical.Unity.LauncherEntry" not in block:
        continue
    if "path=/org/quelvid/Quelvid/launcher" not in block or "application://org.quelvid.Quelvid.desktop" not in block:
        continue
    progress = re.search(r'"progress"\s+variant\s+double (\S+)', block).group(1)
    visible = re.search(r'"progress-visible"\s+variant\s+boolean (\S+)', block).group(1)
    print(progress, visible)
PY
)
echo "$launcher" >"$DESKTOP_ARTEFACTS/launcher.txt"
/usr/bin/python3 - "$DESKTOP_ARTEFACTS/launcher.txt" <<'PY' || desktop_fail "the taskbar progress did not go from 0 to 1 (see launcher.txt)"
import sys
steps = [line.split() for line in open(sys.argv[1]) if line.strip()]
values = [float(p) for p, v in steps if v == "true"]
assert len(steps) >= 3, steps
assert values[0] == 0 and values[-1] == 1, values
assert values == sorted(values), values
assert steps[-1][1] == "false", steps
PY
echo "ok: the taskbar progress went from 0 to 1 and was then hidden"

# 2. The window in front at the end.
convert
desktop_poll -t 10 grep -q $'^inhibit\t.*\t2$' "$login_log" || desktop_fail "no inhibitor for the second run"
desktop_poll -t 60 has_line "$login_log" $'released\t2' || desktop_fail "the second inhibitor was not released"
desktop_poll -t 10 eval '[ "$(hidden_count)" -ge 2 ]' || desktop_fail "the taskbar progress was not hidden"
[ "$(notify_calls)" = 1 ] || desktop_fail "a notification while the window was in front"
close_end_box
echo "ok: no notification when the window is in front"

# 3. kill -KILL during a run.
convert
desktop_poll -t 10 grep -q $'^inhibit\t.*\t3$' "$login_log" || desktop_fail "no inhibitor for the third run"
kill -KILL "$DESKTOP_PID"
wait "$DESKTOP_PID" 2>/dev/null
DESKTOP_PID=""
desktop_poll -t 10 has_line "$login_log" $'released\t3' || desktop_fail "the inhibitor outlived the killed program"
echo "ok: kill -KILL released the inhibitor"
# The killed program's list would come back at the next start, with a message; this test starts afresh.
rm -rf "${XDG_STATE_HOME:-$HOME/.local/state}/quelvid"

# 4. logind answers only after the run has ended: the inhibitor is released as soon as it arrives.
restart_login1() { # extra arguments of the stand-in
    kill "$login_pid"
    wait "$login_pid" 2>/dev/null
    desktop_poll -t 10 login_gone || desktop_fail "the logind stand-in kept its name"
    if [ $# -gt 0 ]; then
        rm -f "$login_log"
        /usr/bin/python3 "$standins" --bus "$DBUS_SYSTEM_BUS_ADDRESS" --log "$login_log" "$@" login1 \
            >>"$DESKTOP_ARTEFACTS/login1.out" 2>&1 &
        login_pid=$!
        desktop_poll -t 20 has_line "$login_log" ready || desktop_fail "the logind stand-in did not start again"
    fi
}
login_gone() {
    dbus-send --bus="$DBUS_SYSTEM_BUS_ADDRESS" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.login1 2>/dev/null | grep -q 'boolean false'
}
restart_login1 --delay 8
desktop_launch "$folder/quelvid" "$DESKTOP_WORK/one.rfl"
main=$(desktop_wait_window --name '^Quelvid$') || desktop_fail "the main window did not appear again"
convert
desktop_poll -t 10 grep -q $'^inhibit\t.*\t1$' "$login_log" || desktop_fail "no inhibitor asked for"
close_end_box
has_line "$login_log" $'answered\t1' && desktop_fail "logind answered before the run ended: the clip is too short"
desktop_poll -t 20 has_line "$login_log" $'answered\t1' || desktop_fail "logind never answered"
desktop_poll -t 5 has_line "$login_log" $'released\t1' || desktop_fail "a late inhibitor was kept after the run"
echo "ok: an inhibitor that arrived after the run was released at once"

# 5. No logind: the portal's inhibitor, closed at the end.
restart_login1
convert
desktop_poll -t 10 grep -q $'^portal-inhibit\t\t12\tConverting 1 file\t' "$session_log" ||
    desktop_fail "no portal inhibitor without logind"
handle=$(grep $'^portal-inhibit' "$session_log" | head -n1 | cut -f5)
desktop_poll -t 60 has_line "$session_log" $'portal-close\t'"$handle" || desktop_fail "the portal inhibitor was not closed"
close_end_box
echo "ok: without logind the portal's inhibitor was taken and closed"
desktop_pass "the desktop session hears of the runs"
