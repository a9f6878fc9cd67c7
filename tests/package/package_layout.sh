#!/usr/bin/env bash
# Unpacks the package and checks what it installs: the program folder with the program, its
# display-less front end quelvid-cli (which `quelvid --convert` hands over to), the encoders' guard
# quelvid-guard, `command` and the bin/ffmpeg and bin/ffprobe links, /usr/bin/quelvid, the desktop
# entry, the icons at every size, the AppStream metadata and the MIME type; and what it must not: a
# convert/ folder, tests or tools.
#   package_layout.sh <folder with the .deb> <version>
set -u
version=$2
deb="$1/quelvid_${version}_amd64.deb"
[ -f "$deb" ] || { echo "FAIL: no $deb (package_build must run first)"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
failures=0
check() {
    if ! eval "$1"; then
        echo "FAIL: $2"
        failures=$((failures + 1))
    fi
}
u=$root/usr
check '[ -f "$u/lib/quelvid/quelvid" ] && [ ! -L "$u/lib/quelvid/quelvid" ] && [ -x "$u/lib/quelvid/quelvid" ]' \
    "the program /usr/lib/quelvid/quelvid"
check '[ -f "$u/lib/quelvid/quelvid-cli" ] && [ -x "$u/lib/quelvid/quelvid-cli" ]' \
    "the display-less front end /usr/lib/quelvid/quelvid-cli beside the program"
check '! readelf -d "$u/lib/quelvid/quelvid-cli" | grep -E -q "libQt6(Gui|Widgets)|libX11|libGL"' \
    "quelvid-cli needs no Qt Gui, Qt Widgets, X11 or OpenGL library"
check '[ -f "$u/lib/quelvid/quelvid-guard" ] && [ -x "$u/lib/quelvid/quelvid-guard" ]' \
    "the encoders' guard /usr/lib/quelvid/quelvid-guard beside the program"
check '! readelf -d "$u/lib/quelvid/quelvid-guard" | grep -E -q "libQt6|libstdc\+\+"' \
    "quelvid-guard needs neither Qt nor the C++ library"
check '[ -f "$u/lib/quelvid/command" ] && [ "$(stat -c %a "$u/lib/quelvid/command")" = 644 ]' \
    "the format catalogue /usr/lib/quelvid/command (mode 644)"
check '[ "$(readlink "$u/lib/quelvid/bin/ffmpeg")" = /usr/bin/ffmpeg ]' \
    "/usr/lib/quelvid/bin/ffmpeg is a link to /usr/bin/ffmpeg (it is '$(readlink "$u/lib/quelvid/bin/ffmpeg")')"
check '[ "$(readlink "$u/lib/quelvid/bin/ffprobe")" = /usr/bin/ffprobe ]' \
    "/usr/lib/quelvid/bin/ffprobe is a link to /usr/bin/ffprobe (it is '$(readlink "$u/lib/quelvid/bin/ffprobe")')"
check '[ -L "$u/bin/quelvid" ] && [ "$(readlink -f "$u/bin/quelvid")" = "$(readlink -f "$u/lib/quelvid/quelvid")" ]' \
    "/usr/bin/quelvid is a link to the program"
check '[ ! -e "$u/lib/quelvid/convert" ]' "no convert/ folder in the program folder"
check '[ -f "$u/share/applications/org.quelvid.Quelvid.desktop" ]' "the desktop entry"
for n in 16 22 24 32 48 64 128 256; do
    png=$u/share/icons/hicolor/${n}x${n}/apps/org.quelvid.Quelvid.png
    check '[ -f "$png" ] && file "$png" | grep -q "PNG image data, $n x $n,"' "the ${n}x${n} icon"
done
check '[ -f "$u/share/icons/hicolor/scalable/apps/org.quelvid.Quelvid.svg" ]' "the scalable icon"
check 'grep -q "<id>org.quelvid.Quelvid</id>" "$u/share/metainfo/org.quelvid.Quelvid.metainfo.xml"' \
    "the AppStream metadata"
check 'grep -q "release version=\"$version\"" "$u/share/metainfo/org.quelvid.Quelvid.metainfo.xml"' \
    "a release entry for version $version"
check 'grep -q "application/x-quelvid-list" "$u/share/mime/packages/org.quelvid.Quelvid.xml"' "the MIME type"
unexpected=$(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./|/|' | grep -v -E \
    '^/usr/(lib/quelvid/(quelvid|quelvid-cli|quelvid-guard|command|bin/ffmpeg|bin/ffprobe)|bin/quelvid|share/(applications|icons/hicolor|metainfo|mime/packages)/.*)$')
check '[ -z "$unexpected" ]' "nothing else is installed; found: $unexpected"
check 'dpkg-deb -f "$deb" Depends | grep -q "ffmpeg" && dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6"' \
    "the dependencies name ffmpeg and the Qt libraries ($(dpkg-deb -f "$deb" Depends))"
check '[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] && [ -n "$(dpkg-deb -f "$deb" Description)" ]' \
    "maintainer and description are filled"
check '! dpkg-deb -c "$deb" | grep -v "^[dl-]r.xr-xr-x root/root\|^-rw-r--r-- root/root\|^lrwxrwxrwx root/root"' \
    "every entry belongs to root and is readable by everyone"
dpkg-deb -c "$deb"
[ $failures -eq 0 ] || exit 1
echo "PASS: the package installs the program and its desktop integration"
