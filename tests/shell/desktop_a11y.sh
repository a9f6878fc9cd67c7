#!/usr/bin/env bash
# What a screen reader gets: the real program on a virtual X server, with a private session bus and
# the accessibility bus of at-spi2-core. tests/shell/a11yDriver.py walks the window's accessible
# tree as a screen reader does, and adds, converts and stops files by accessible actions alone.
#   desktop_a11y.sh <quelvid executable> <artefact folder> <ffmpeg>
# The accessible tree it read is printed and kept in <artefact folder>/tree.txt.
# Exits 77 (skipped) when the desktop or accessibility tools are missing; it installs nothing.
set -u
if [ -z "${QUELVID_A11Y_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null 2>&1 || {
        echo "SKIP: 'dbus-run-session' is not installed."
        exit 77
    }
    # Every process of the test, the program included, on one private session bus.
    QUELVID_A11Y_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
program=$1
ffmpeg=$3
here=$(dirname "$0")
source "$here/../common/desktop.sh"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || {
    echo "SKIP: at-spi2-core's bus launcher ($launcher) is not installed."
    exit 77
}
# The first python3 on the PATH may be one without the system's bindings.
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
    echo "SKIP: /usr/bin/python3 lacks python3-pyatspi."
    exit 77
}
desktop_begin "$2" "$ffmpeg"

# A program folder of our own, with the shipped catalogue, so that the outputs land in its convert/.
folder="$DESKTOP_WORK/app"
build=$(dirname "$program")
mkdir -p "$folder/bin" "$folder/convert"
cp "$program" "$build/quelvid-guard" "$build/command" "$folder/" || desktop_fail "cannot copy the program"
ln -s "$ffmpeg" "$folder/bin/ffmpeg"
ln -s "$(readlink -f "$build/bin/ffprobe")" "$folder/bin/ffprobe"
export XDG_RUNTIME_DIR="$DESKTOP_WORK/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

desktop_note "making the clips"
"$ffmpeg" -v error -f lavfi -i testsrc=duration=1:size=160x120:rate=10 -c:v mpeg4 "$DESKTOP_WORK/short clip.avi" &&
    "$ffmpeg" -v error -f lavfi -i testsrc=duration=120:size=320x240:rate=25 -c:v mpeg4 -q:v 10 \
        "$DESKTOP_WORK/long clip.avi" || desktop_fail "ffmpeg could not make the clips"

# The accessibility bus and its registry, as a desktop session starts them.
"$launcher" --launch-immediately >"$DESKTOP_WORK/launcher.log" 2>&1 &
launcher_pid=$!
desktop_on_exit "kill $launcher_pid 2>/dev/null"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
desktop_launch "$folder/quelvid"
desktop_wait_window -t 60 --name '^Quelvid$' >/dev/null || desktop_fail "the main window did not appear"

/usr/bin/python3 "$here/a11yDriver.py" "$DESKTOP_ARTEFACTS" "$DESKTOP_WORK/short clip.avi" "$DESKTOP_WORK/long clip.avi" ||
    desktop_fail "the accessible window did not behave (see above)"
desktop_pass "every control named; added, converted and stopped through the accessibility bus"
