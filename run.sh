#!/usr/bin/env bash
# Sets everything up on Debian 12, builds the program (only the program) and starts Quelvid.
# Arguments are passed on to it (quelvid --help lists them).
set -euo pipefail
QUELVID_TARGETS=quelvid
source "$(dirname "$0")/scripts/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found; starting Quelvid on a virtual X server (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$QUELVID_BUILD/quelvid" "$@"
fi
exec "$QUELVID_BUILD/quelvid" "$@"
