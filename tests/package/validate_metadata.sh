#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators; the MIME package compiles
# into a database that maps *.rfl and an XML file whose root is <list> to application/x-quelvid-list.
#   validate_metadata.sh <packaging source folder> <packaging build folder>
set -u
src=$1
built=$2
for tool in desktop-file-validate appstreamcli update-mime-database; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: '$tool' is not installed"; exit 77; }
done
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
desktop-file-validate "$src/org.quelvid.Quelvid.desktop" || fail "desktop-file-validate"
grep -q '^Exec=quelvid %F$' "$src/org.quelvid.Quelvid.desktop" || fail "Exec is not 'quelvid %F'"
appstreamcli validate --no-net --pedantic "$built/org.quelvid.Quelvid.metainfo.xml" ||
    fail "appstreamcli validate"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$work/mime/packages/" 2>/dev/null
cp "$src/org.quelvid.Quelvid.xml" "$work/mime/packages/"
update-mime-database "$work/mime" || fail "update-mime-database"
[ -f "$work/mime/application/x-quelvid-list.xml" ] || fail "no application/x-quelvid-list in the database"
grep -q '^application/x-quelvid-list:\*\.rfl$' "$work/mime/globs" || fail "*.rfl is not application/x-quelvid-list"
grep -q 'application/x-quelvid-list' "$work/mime/XMLnamespaces" || fail "no root-XML rule for <list>"
[ $failures = 0 ] || exit 1
echo "PASS: desktop entry, AppStream metadata and MIME type"
