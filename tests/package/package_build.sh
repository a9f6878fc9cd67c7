#!/usr/bin/env bash
# Builds the Debian package with CPack from the build folder into a folder of its own and checks
# its name: quelvid_<version>_amd64.deb.
#   package_build.sh <build folder> <version> <output folder>
set -u
build=$1
version=$2
out=$3
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: '$tool' is not installed"; exit 77; }
done
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    echo "FAIL: cpack failed"
    exit 1
}
deb="$out/quelvid_${version}_amd64.deb"
[ -f "$deb" ] || { ls -la "$out"; echo "FAIL: no $deb"; exit 1; }
dpkg-deb --info "$deb"
echo "PASS: $deb"
