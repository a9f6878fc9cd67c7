#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds Quelvid in ./build.
# Sourced by run.sh and test.sh.
set -euo pipefail

QUELVID_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
QUELVID_BUILD="${QUELVID_BUILD:-$QUELVID_ROOT/build}"

# slurm-wlm and munge: the slurm_array test starts a single-node Slurm of its own. dbus-daemon,
# dbus-bin, python3-dbus and python3-gi: desktop_session runs private buses with stand-in services.
# at-spi2-core and python3-pyatspi: desktop_a11y reads the window as a screen reader does.
# fonts-urw-base35: the splash picture's lettering, so that tst_artwork renders the artwork as it
# was committed.
# qt6-tools-dev and qt6-l10n-tools build the translations, qt6-translations-l10n holds Qt's own for
# the stock dialogs, and fonts-wqy-microhei draws (and lets tst_translatedWindow measure) Chinese.
packages=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
          qt6-translations-l10n fonts-wqy-microhei ffmpeg
          xvfb xauth xdotool imagemagick x11-apps x11-utils dpkg-dev desktop-file-utils appstream
          shared-mime-info file fonts-dejavu-core fonts-urw-base35 slurm-wlm munge dbus-daemon dbus-bin python3-dbus python3-gi
          at-spi2-core python3-pyatspi)
# One dpkg-query for all of them: a call each costs seconds on a busy machine.
installed=$'\n'$({ dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true; } |
    awk '/ install ok installed$/ { print $1 }')$'\n'
missing=()
for p in "${packages[@]}"; do
    [[ $installed == *$'\n'"$p"$'\n'* ]] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# QUELVID_CMAKE_ARGS adds configure options (a sanitizer build, say); QUELVID_TARGETS limits the
# build to the named targets (run.sh builds only the program).
# A configured build folder configures itself again when a CMakeLists.txt or a globbed folder
# changes (ninja does it), so cmake runs here only for a new folder or new options.
read -r -a extra_args <<< "${QUELVID_CMAKE_ARGS:-}"
if [ ! -f "$QUELVID_BUILD/build.ninja" ] || [ ${#extra_args[@]} -gt 0 ]; then
    cmake -S "$QUELVID_ROOT" -B "$QUELVID_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra_args[@]}" >/dev/null
fi
read -r -a targets <<< "${QUELVID_TARGETS:-}"
if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$QUELVID_BUILD" --target "${targets[@]}"
else
    cmake --build "$QUELVID_BUILD"
fi
