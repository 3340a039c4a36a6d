#!/bin/bash
# The AppStream data and the desktop entry pass their validators without an
# error or a warning, and say what the build installs: every program, the
# MIME types of the desktop entry, the project's version as the newest
# release, and screenshots that are in data/screenshots.
#   appstream-test.sh METAINFO DESKTOP_ENTRY VERSION "PROGRAM..."
set -euo pipefail
metainfo=$1
desktop=$2
version=$3
read -r -a programs <<< "$4"
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
appstreamcli validate --no-net --no-color "$metainfo" > "$log" 2>&1 || true
cat "$log"
! grep -q '^[EW]:' "$log" || fail "appstreamcli validate reports errors or warnings"
grep -q 'Validation was successful' "$log" || fail "appstreamcli validate did not pass"
desktop-file-validate "$desktop" || fail "desktop-file-validate"

# One element per line is enough to read them with sed.
values() { sed -n "s|^ *<$1>\(.*\)</$1>$|\1|p" "$metainfo" | sort; }
[ "$(values binary)" = "$(printf '%s\n' "${programs[@]}" | sort)" ] ||
    fail "provided binaries $(values binary | xargs) are not the installed programs ${programs[*]}"
[ "$(values mediatype)" = "$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | grep . | sort)" ] ||
    fail "media types $(values mediatype | xargs) differ from the desktop entry's MimeType"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | sed 's/.*"\(.*\)"/\1/')
[ "$newest" = "$version" ] || fail "the newest release is $newest, the project is $version"
grep -q '<launchable type="desktop-id">'"$(basename "$desktop")"'</launchable>' "$metainfo" ||
    fail "launchable is not $(basename "$desktop")"
images=$(sed -n 's|.*<image[^>]*>[^<]*/\([^/<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$images" ] || fail "no screenshots"
for image in $images; do
    file "$source_dir/data/screenshots/$image" | grep -q 'PNG image data' || fail "screenshot $image not in data/screenshots"
done
echo "AppStream data and desktop entry are valid"
