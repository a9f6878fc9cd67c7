# Shared helpers for desktop tests: scripts that start the real program on a private virtual X
# server and drive it with xdotool. Source this file, never run it.
#
# Every wait polls with retries until a deadline: a window that appears late, vanishes while a
# search walks the window tree (xdotool then dies with BadWindow) or takes a moment to accept input
# is retried, never taken as a failure at once. Nothing here sleeps a fixed time to "let things
# settle"; poll for what you need instead.
#
# A test looks like this (see tests/shell/desktop_smoke.sh):
#
#   #!/usr/bin/env bash
#   set -u
#   source "$(dirname "$0")/../common/desktop.sh"
#   desktop_begin "$2"                              # artefact folder; exits 77 when tools are missing
#   desktop_launch "$1"                             # the program, in the background
#   main=$(desktop_wait_window --name '^Quelvid$') || desktop_fail "the main window did not appear"
#   desktop_geometry "$main"                        # sets X, Y, WIDTH, HEIGHT
#   desktop_click "$main" 72 104
#   dialog=$(desktop_wait_window -t 10 --name '^Open$') || desktop_fail "no file dialog"
#   desktop_focus "$dialog" || desktop_fail "the file dialog took no focus"
#   desktop_type "/some/file"; desktop_key Return
#   desktop_wait_gone --name '^Open$' || desktop_fail "the file dialog stayed open"
#   desktop_shot_settled "$DESKTOP_ARTEFACTS/after.png" || desktop_fail "no screenshot"
#   desktop_pass "the row appeared"                 # fails if the program died or a sanitizer spoke
#
# Functions (all return non-zero on failure; none exits except desktop_begin, _fail and _pass):
#   desktop_begin ARTEFACTS [TOOL...]  check tools (Xvfb, xdotool, ImageMagick and any named; exit 77
#                                      if one is missing), start a private Xvfb (1280x1024x24), set
#                                      DISPLAY and QT_QPA_PLATFORM=xcb, make $DESKTOP_WORK (a scratch
#                                      folder removed at exit) and install the exit trap.
#   desktop_launch PROGRAM [ARG...]    start the program; its pid is $DESKTOP_PID, its output goes to
#                                      $DESKTOP_ARTEFACTS/program.log.
#   desktop_alive                      true while the launched program runs.
#   desktop_wait_window [-t S] SEARCH  print the id of the first visible window that
#                                      `xdotool search --onlyvisible SEARCH` finds (e.g. --name '^Open$',
#                                      --class quelvid); polls until found, until the deadline
#                                      (default $DESKTOP_TIMEOUT, 30 s) or until the program ends.
#   desktop_wait_gone [-t S] SEARCH    wait until no visible window matches.
#   desktop_poll [-t S] COMMAND...     run COMMAND every 0.2 s until it succeeds or the deadline.
#   desktop_geometry WINDOW            set X, Y (on the screen), WIDTH and HEIGHT of the window.
#   desktop_focus WINDOW               give the window the keyboard focus and wait until it has it.
#                                      Xvfb has no window manager: call it for every dialog before
#                                      typing, and again for the main window after a dialog closed.
#   desktop_click WINDOW X Y [BUTTON]  click at window-relative X, Y.
#   desktop_type TEXT / desktop_key KEY...  type text / press keys (xdotool names: Return, alt+o) into
#                                      the focused window.
#   desktop_enter_name SEARCH TEXT     answer a file dialog (found by SEARCH, e.g. '^Save'): focus it,
#                                      clear its name box, type TEXT and press Return; while the
#                                      dialog is still there (letters typed before the box took keys
#                                      are lost), do it again. True once the dialog has closed.
#   desktop_shot FILE                  screenshot of the whole screen (retried until the deadline).
#   desktop_shot_settled FILE [WINDOW] wait until two dumps of the screen (or only of WINDOW, which
#                                      is quicker) in a row are identical, then take the screenshot of
#                                      the whole screen, so what is saved is what the program finished
#                                      painting.
#   desktop_crop FILE GEOMETRY OUT     cut WxH+X+Y out of a screenshot.
#   desktop_changed A B                print how many pixels differ between two pictures (fuzz 3 %).
#   desktop_fail MESSAGE               print FAIL, keep failure.png and the program's last output, exit 1.
#   desktop_pass MESSAGE               fail if the program died or a sanitizer reported an error in its
#                                      output; else print PASS and exit 0.
#   desktop_on_exit COMMAND            run COMMAND (a string, eval'ed) at exit, before the cleanup.
#   desktop_note TEXT                  a progress line on standard error, stamped with the seconds
#                                      since the test began (the waits above write one each).

DESKTOP_TIMEOUT=${DESKTOP_TIMEOUT:-30}
DESKTOP_PID=""
DESKTOP_XVFB_PID=""
DESKTOP_WORK=""
DESKTOP_ARTEFACTS=""
DESKTOP_EXIT_HOOKS=()

desktop_begin() {
    DESKTOP_ARTEFACTS=$1
    shift
    local tool
    for tool in Xvfb xdotool xwd import compare convert timeout "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: '$tool' is not installed; desktop tests need Xvfb, xdotool, xwd and ImageMagick."
            exit 77
        fi
    done
    mkdir -p "$DESKTOP_ARTEFACTS" || exit 1
    rm -f "$DESKTOP_ARTEFACTS/failure.png" "$DESKTOP_ARTEFACTS/program.log"
    DESKTOP_WORK=$(mktemp -d) || exit 1
    trap desktop_end EXIT
    trap 'exit 1' INT TERM HUP

    # -displayfd lets the server pick a free display itself, so tests running side by side never
    # race for one (as xvfb-run -a can).
    Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        9>"$DESKTOP_WORK/display" >"$DESKTOP_WORK/xvfb.log" 2>&1 &
    DESKTOP_XVFB_PID=$!
    local deadline=$((SECONDS + DESKTOP_TIMEOUT))
    until [ -s "$DESKTOP_WORK/display" ] && grep -q '^[0-9]' "$DESKTOP_WORK/display"; do
        if ! kill -0 "$DESKTOP_XVFB_PID" 2>/dev/null || [ $SECONDS -ge $deadline ]; then
            cat "$DESKTOP_WORK/xvfb.log"
            echo "FAIL: the virtual X server did not start"
            exit 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$DESKTOP_WORK/display")"
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    desktop_poll timeout 5 xdotool getdisplaygeometry >/dev/null || {
        echo "FAIL: the virtual X server on $DISPLAY does not answer"
        exit 1
    }
}

# A line on standard error with the seconds since desktop_begin, so a slow or failed run shows
# where its time went.
desktop_note() {
    echo "[${SECONDS}s] $*" >&2
}

desktop_on_exit() {
    DESKTOP_EXIT_HOOKS+=("$1")
}

desktop_end() {
    local hook
    for hook in "${DESKTOP_EXIT_HOOKS[@]}"; do
        eval "$hook"
    done
    desktop_stop_program
    if [ -n "$DESKTOP_XVFB_PID" ]; then
        kill "$DESKTOP_XVFB_PID" 2>/dev/null
        wait "$DESKTOP_XVFB_PID" 2>/dev/null
        DESKTOP_XVFB_PID=""
    fi
    [ -n "$DESKTOP_WORK" ] && rm -rf "$DESKTOP_WORK"
}

desktop_launch() {
    "$@" >"$DESKTOP_ARTEFACTS/program.log" 2>&1 &
    DESKTOP_PID=$!
    desktop_note "started $1 (pid $DESKTOP_PID)"
}

desktop_alive() {
    [ -n "$DESKTOP_PID" ] && kill -0 "$DESKTOP_PID" 2>/dev/null
}

desktop_stop_program() {
    [ -n "$DESKTOP_PID" ] || return 0
    if kill -0 "$DESKTOP_PID" 2>/dev/null; then
        kill "$DESKTOP_PID" 2>/dev/null
        local deadline=$((SECONDS + 10))
        while kill -0 "$DESKTOP_PID" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
            sleep 0.1
        done
        kill -KILL "$DESKTOP_PID" 2>/dev/null
    fi
    wait "$DESKTOP_PID" 2>/dev/null
    DESKTOP_PID=""
}

# Reads an optional "-t SECONDS" at the front of the arguments into the variable `limit` and leaves
# the rest in the array `rest`.
desktop_parse_limit() {
    limit=$DESKTOP_TIMEOUT
    rest=("$@")
    if [ "${1:-}" = "-t" ]; then
        limit=$2
        rest=("${@:3}")
    fi
}

desktop_poll() {
    local limit rest
    desktop_parse_limit "$@"
    local deadline=$((SECONDS + limit))
    while true; do
        "${rest[@]}" && return 0
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.2
    done
}

# One search; xdotool dies with BadWindow when a window vanishes while it looks at it, and may
# hang on a server that is busy, so each try is short and its errors are dropped.
desktop_search_once() {
    timeout 3 xdotool search --onlyvisible "$@" 2>/dev/null | head -n1
}

desktop_wait_window() {
    local limit rest found
    desktop_parse_limit "$@"
    local deadline=$((SECONDS + limit))
    while true; do
        found=$(desktop_search_once "${rest[@]}")
        if [ -n "$found" ]; then
            desktop_note "window ${rest[*]}: $found"
            echo "$found"
            return 0
        fi
        if [ -n "$DESKTOP_PID" ] && ! kill -0 "$DESKTOP_PID" 2>/dev/null; then
            echo "the program ended while waiting for a window (${rest[*]})" >&2
            return 1
        fi
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.2
    done
}

desktop_wait_gone() {
    local limit rest
    desktop_parse_limit "$@"
    local deadline=$((SECONDS + limit)) misses=0
    while true; do
        # Two empty searches in a row: one search that failed half-way also prints nothing.
        if [ -z "$(desktop_search_once "${rest[@]}")" ]; then
            misses=$((misses + 1))
            [ $misses -ge 2 ] && desktop_note "gone: ${rest[*]}" && return 0
        else
            misses=0
        fi
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.2
    done
}

desktop_geometry() {
    local window=$1 out deadline=$((SECONDS + DESKTOP_TIMEOUT))
    while true; do
        out=$(timeout 3 xdotool getwindowgeometry --shell "$window" 2>/dev/null)
        if [ -n "$out" ] && echo "$out" | grep -q '^WIDTH='; then
            eval "$out"
            return 0
        fi
        [ $SECONDS -ge $deadline ] && return 1
        sleep 0.2
    done
}

desktop_has_focus() {
    [ "$(timeout 3 xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]
}

desktop_focus() {
    local window=$1 deadline=$((SECONDS + DESKTOP_TIMEOUT))
    while true; do
        timeout 3 xdotool windowfocus "$window" 2>/dev/null
        local tries
        for tries in 1 2 3 4 5; do
            desktop_has_focus "$window" && desktop_note "focus: $window" && return 0
            sleep 0.1
        done
        [ $SECONDS -ge $deadline ] && return 1
    done
}

desktop_click() {
    timeout 5 xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}" 2>/dev/null
}

desktop_type() {
    timeout 30 xdotool type --delay 10 -- "$1" 2>/dev/null
}

desktop_key() {
    timeout 5 xdotool key -- "$@" 2>/dev/null
}

desktop_enter_name() {
    local search=$1 text=$2 dialog tries
    for tries in 1 2 3 4 5; do
        dialog=$(desktop_wait_window -t 10 --name "$search") || return 0
        desktop_focus "$dialog" || continue
        desktop_key ctrl+a BackSpace
        desktop_type "$text"
        desktop_key Return
        desktop_wait_gone -t 10 --name "$search" && return 0
    done
    desktop_wait_gone -t 10 --name "$search"
}

desktop_shot() {
    desktop_poll timeout 10 import -window root "$1" 2>/dev/null
}

# Settling is judged on raw screen dumps (xwd), which are cheap even on a busy machine; only the
# picture that is kept is converted to PNG.
desktop_screen_hash() {
    local what=(-root)
    [ -n "${1:-}" ] && what=(-id "$1")
    timeout 10 xwd "${what[@]}" -silent >"$DESKTOP_WORK/screen.xwd" 2>/dev/null &&
        md5sum <"$DESKTOP_WORK/screen.xwd" | cut -d' ' -f1
}

desktop_shot_settled() {
    local file=$1 window=${2:-} previous current deadline=$((SECONDS + DESKTOP_TIMEOUT))
    previous=$(desktop_screen_hash "$window")
    while true; do
        sleep 0.2
        current=$(desktop_screen_hash "$window")
        if [ -n "$current" ] && [ "$current" = "$previous" ]; then
            desktop_shot "$file" || return 1
            desktop_note "settled: $file"
            return 0
        fi
        [ $SECONDS -ge $deadline ] && return 1
        previous=$current
    done
}

desktop_crop() {
    convert "$1" -crop "$2" +repage "$3"
}

desktop_changed() {
    local count
    count=$(compare -metric AE -fuzz "${3:-3}%" "$1" "$2" null: 2>&1)
    echo "${count%%.*}"
}

desktop_tail_log() {
    if [ -s "$DESKTOP_ARTEFACTS/program.log" ]; then
        echo "--- last lines of the program's output ($DESKTOP_ARTEFACTS/program.log):"
        tail -n 40 "$DESKTOP_ARTEFACTS/program.log"
    fi
}

desktop_fail() {
    echo "FAIL: $*"
    [ -n "${DISPLAY:-}" ] && timeout 10 import -window root "$DESKTOP_ARTEFACTS/failure.png" 2>/dev/null &&
        echo "screenshot: $DESKTOP_ARTEFACTS/failure.png"
    if [ -n "$DESKTOP_PID" ] && ! kill -0 "$DESKTOP_PID" 2>/dev/null; then
        wait "$DESKTOP_PID" 2>/dev/null
        echo "the program had ended with exit code $?"
        DESKTOP_PID=""
    fi
    desktop_tail_log
    exit 1
}

desktop_sanitizer_report() {
    grep -E -q 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$DESKTOP_ARTEFACTS/program.log" 2>/dev/null
}

desktop_pass() {
    if [ -n "$DESKTOP_PID" ] && ! desktop_alive; then
        desktop_fail "the program ended before the test did"
    fi
    desktop_sanitizer_report && desktop_fail "a sanitizer reported an error in the program"
    echo "PASS: $*"
    exit 0
}
