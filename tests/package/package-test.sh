#!/bin/bash
# Makes the Debian package from a build tree that is already built (nothing
# is compiled), checks it with lintian, installs it, runs the installed
# program and tools, and purges it again: no file of the package may be
# left, and nothing that was there before may be gone.
#
# As root the package goes into the running system with `dpkg -i` (and is
# purged on any exit; a glyphmoor package installed before is never
# touched). Otherwise, or with --image, into an empty dpkg --root image.
#   package-test.sh [--image] BUILD_DIR
set -euo pipefail

image=no
if [ "${1:-}" = --image ]; then
    image=yes
    shift
fi
[ $# -eq 1 ] || { echo "usage: $0 [--image] BUILD_DIR" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || image=yes
build=$(realpath "$1")

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$build/CPackConfig.cmake" ] || fail "$build is not a configured build tree (run make build first)"
[ -x "$build/bin/Glyphmoor" ] || fail "$build is not built (run make build first)"

work=$(mktemp -d)
installed=no
# The system's dpkg, or the image's.
if [ $image = yes ]; then
    root=$work/image
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
    touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
    DPKG=(dpkg --root="$root" --log=/dev/null --force-not-root --force-bad-path --force-depends
        --force-script-chrootless --no-triggers)
else
    root=
    DPKG=(dpkg)
fi
# Another program may hold the dpkg lock for a while (apt on this machine).
run_dpkg() {
    local attempt
    for attempt in $(seq 1 60); do
        if "${DPKG[@]}" "$@" > "$work/dpkg.log" 2>&1; then
            return 0
        fi
        grep -qi 'lock' "$work/dpkg.log" || { cat "$work/dpkg.log" >&2; return 1; }
        sleep 5
    done
    cat "$work/dpkg.log" >&2
    return 1
}
cleanup() {
    if [ $installed = yes ]; then
        run_dpkg --purge glyphmoor || echo "could not purge glyphmoor" >&2
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# --- The package ---------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/glyphmoor_*.deb)
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ "$(dpkg-deb -f "$deb" Package)" = glyphmoor ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), project $version"
[ "$(dpkg-deb -f "$deb" Section)" = graphics ] || fail "section"
echo "made $(basename "$deb"), $(stat -c %s "$deb") bytes"
dpkg-deb -f "$deb" Depends Recommends

# Depends, by package name: beside the libraries dpkg-shlibdeps found, what
# no linker sees, the fonts drawn instead of missing ones and the Qt plugins
# for the display and the pictures the program opens.
depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*//; s/:any//; s/^ *//; s/ *$//')
depends_on_owner() { # WHAT PATTERN...: a package owning a file matching a PATTERN is a dependency
    local what=$1 owners
    shift
    owners=$(dpkg -S "$@" 2> /dev/null | sed 's/: .*//; s/, /\n/g' | sed 's/:.*//' | sort -u)
    [ -n "$owners" ] || fail "no installed package has $what ($*): install the build dependencies"
    grep -qxF -f <(echo "$owners") <<< "$depends" || fail "Depends lacks $what (from $(echo $owners))"
}
for family in "Liberation Sans" "Liberation Mono" "DejaVu Sans" "DejaVu Sans Mono" "WenQuanYi Micro Hei"; do
    files=$(fc-list ":family=$family" file | sed 's/: *$//' | xargs -r -d '\n' realpath)
    [ -n "$files" ] || fail "font $family is not installed here"
    depends_on_owner "font $family" $files
done
for plugin in platforms/libqxcb.so platforms/libqoffscreen.so imageformats/libqjpeg.so imageformats/libqgif.so \
    imageformats/libqico.so; do
    depends_on_owner "Qt plugin $plugin" "*/qt6/plugins/$plugin"
done

# lintian, with its informational and pedantic tags: no errors, and no
# hardening tag (every binary fortified, bound now, read-only relocations,
# stack protector, PIE); the rest is shown.
lintian -I --pedantic --fail-on none --tag-display-limit 0 "$deb" > "$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian did not run"; }
cat "$work/lintian.log"
! grep -q '^E:' "$work/lintian.log" || fail "lintian reports errors"
! grep -q 'hardening-' "$work/lintian.log" || fail "lintian finds binaries built without hardening"
# The same, read from the binaries themselves (fortified calls only lintian
# can judge: a binary may have none to fortify).
dpkg-deb -x "$deb" "$work/unpacked"
while read -r binary; do
    headers=$(readelf -W -l -d "$binary")
    grep -q 'GNU_RELRO' <<< "$headers" || fail "$binary has no read-only relocations (-z relro)"
    grep -Eq 'BIND_NOW|FLAGS.*NOW' <<< "$headers" || fail "$binary is not bound at start (-z now)"
    if [[ "$binary" == */bin/* ]]; then
        grep -q 'DYN (' <<< "$(readelf -W -h "$binary")" || fail "$binary is not a position-independent executable"
    fi
    # Read whole first: grep -q leaves early, and under pipefail the reader
    # it cuts off would fail the check.
    grep -q '__stack_chk_fail' <<< "$(readelf -W --dyn-syms "$binary")" || fail "$binary has no stack protector"
done < <(find "$work/unpacked" -type f \( -path '*/bin/*' -o -name '*.so.*' \))

# --- Install ---------------------------------------------------------------
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | grep -v '^/\?$' | sort -u > "$work/contents"
# What the package's paths were before: shared folders must stay after it.
while read -r path; do
    if [ -e "$root$path" ] || [ -L "$root$path" ]; then echo "$path"; fi
done < "$work/contents" > "$work/existed"
dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Package}\n' 2> /dev/null | sort -u > "$work/packages-before" || true
if dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Status}' glyphmoor 2> /dev/null | grep -q ' installed$'; then
    trap 'rm -rf "$work"' EXIT
    fail "glyphmoor is installed already; this test would remove it"
fi

installed=yes
run_dpkg -i "$deb" || fail "dpkg -i"
prefix=$root/usr
echo "installed into ${root:-the system}"

# --- The installed program -----------------------------------------------
home=$work/home
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
run() {
    (cd "$work" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
        XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen "$@")
}
printed=$(run "$prefix/bin/Glyphmoor" --version) || fail "Glyphmoor --version exited with $?"
[ "$printed" = "Glyphmoor $version" ] || fail "Glyphmoor --version printed '$printed'"
found=$(ldd "$prefix/bin/Glyphmoor" | sed -n 's/.*libGMRLib\.so[.0-9]* => \([^ ]*\) .*/\1/p')
[[ "$(realpath "$found")" == "$(realpath "$prefix")"/lib/*glyphmoor/libGMRLib.so.* ]] ||
    fail "libGMRLib loaded from '$found', not from the package's private folder"
run timeout 120 "$prefix/bin/Glyphmoor" --quit-after-start || fail "the installed program did not start and end cleanly"
run env LANG=zh_CN.UTF-8 timeout 120 "$prefix/bin/Glyphmoor" --quit-after-start ||
    fail "the installed program did not start in Chinese"
for tool in gmr-convert gmr-animate gmr-wordart gmr-regsvr; do
    run "$prefix/bin/$tool" --version | grep -q "$version" || fail "$tool --version"
done

# A small picture of the package's own, converted by the installed tool.
picture=$prefix/share/icons/hicolor/48x48/apps/glyphmoor.png
run "$prefix/bin/gmr-convert" -s 24x0 --encoding utf-8 "$picture" "$work/icon.txt" || fail "gmr-convert to text"
[ "$(wc -l < "$work/icon.txt")" -ge 10 ] || fail "gmr-convert wrote $(wc -l < "$work/icon.txt") lines of text"
run "$prefix/bin/gmr-convert" -s 24x0 "$picture" "$work/icon.html" || fail "gmr-convert to HTML"
grep -qi '<html' "$work/icon.html" || fail "gmr-convert wrote no HTML page"
run "$prefix/bin/gmr-wordart" Hi | grep -q '[^[:space:]]' || fail "gmr-wordart drew nothing"

# Where desktops look: the entry (and, once dpkg's triggers ran, the MIME
# cache behind "Open with"), the icons, the AppStream data, man pages, help,
# and every translation the build made.
share=$prefix/share
desktop=$share/applications/glyphmoor.desktop
[ -f "$desktop" ] || fail "desktop entry not in $share/applications"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
if [ $image = no ] && command -v update-desktop-database > /dev/null; then
    grep -q '^image/png=.*glyphmoor\.desktop' "$share/applications/mimeinfo.cache" ||
        fail "the MIME cache does not offer glyphmoor.desktop for PNG pictures after installation"
fi
[ -f "$share/icons/hicolor/scalable/apps/glyphmoor.svg" ] || fail "scalable icon"
[ -f "$share/icons/hicolor/48x48/apps/glyphmoor.png" ] || fail "48 px icon"
metainfo=$(ls "$share"/metainfo/*.metainfo.xml 2> /dev/null | grep -i glyphmoor) || fail "no AppStream data in $share/metainfo"
grep -q '<launchable type="desktop-id">glyphmoor.desktop</launchable>' "$metainfo" || fail "AppStream launchable"
# The data as installed validates without a warning (no network here: the
# addresses are checked for their form, not fetched), and every screenshot
# it names is shipped, the same picture as in data/screenshots.
appstreamcli validate --no-net --no-color "$metainfo" > "$work/appstream.log" 2>&1 || true
! grep -q '^[EW]:' "$work/appstream.log" || { cat "$work/appstream.log"; fail "appstreamcli validate warns"; }
grep -q 'Validation was successful' "$work/appstream.log" || { cat "$work/appstream.log"; fail "appstreamcli validate"; }
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for image in $(sed -n 's|.*<image[^>]*>https://[^<]*/\([^/<]*\.png\)</image>.*|\1|p' "$metainfo"); do
    cmp -s "$share/glyphmoor/screenshots/$image" "$source_dir/data/screenshots/$image" ||
        fail "screenshot $image is not shipped in $share/glyphmoor/screenshots"
done
[ -n "$(ls "$share"/glyphmoor/screenshots/*.png 2> /dev/null)" ] || fail "no screenshots shipped"
for program in Glyphmoor gmr-convert gmr-animate gmr-wordart gmr-regsvr; do
    zcat "$share/man/man1/$program.1.gz" | grep -q '^\.TH' || fail "man page $program.1.gz"
done
zcat "$share/doc/glyphmoor/changelog.gz" | head -n 1 | grep -q "^glyphmoor ($version)" || fail "changelog.gz"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$share/doc/glyphmoor/copyright" || fail "copyright"
[ -f "$share/glyphmoor/help/index.html" ] || fail "HTML help"
[ ! -e "$share/doc/glyphmoor/help" ] || fail "HTML help under share/doc, which systems may leave out"
for qm in "$build"/share/glyphmoor/translations/*.qm; do
    [ -e "$qm" ] || continue
    cmp -s "$qm" "$share/glyphmoor/translations/$(basename "$qm")" || fail "translation $(basename "$qm") not installed"
done

# --- Purge -----------------------------------------------------------------
run_dpkg --purge glyphmoor || fail "dpkg --purge"
installed=no
while read -r path; do
    if grep -qxF "$path" "$work/existed"; then
        [ -e "$root$path" ] || [ -L "$root$path" ] || fail "purging removed $path, which was there before"
    elif [ -e "$root$path" ] || [ -L "$root$path" ]; then
        fail "left after purging: $path"
    fi
done < "$work/contents"
if [ $image = no ] && [ -f /usr/share/applications/mimeinfo.cache ]; then
    ! grep -q 'glyphmoor\.desktop' /usr/share/applications/mimeinfo.cache || fail "the MIME cache still offers glyphmoor"
fi
dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Package}\n' 2> /dev/null | sort -u > "$work/packages-after" || true
gone=$(comm -23 "$work/packages-before" "$work/packages-after")
[ -z "$gone" ] || fail "packages gone after the test: $gone"
[ -z "$("${DPKG[@]}" --audit 2>&1)" ] || { "${DPKG[@]}" --audit; fail "dpkg --audit"; }
echo "package installed, ran and was purged cleanly"
