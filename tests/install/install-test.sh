#!/bin/bash
# Installs the build tree into a temporary prefix, checks what a desktop
# needs is there, and starts the installed program (moved elsewhere, so
# nothing can come from the build tree) headless.
#   install-test.sh BUILD_DIR CMAKE
set -euo pipefail
build=$1
cmake=${2:-cmake}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$work/prefix" > "$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

# Move the prefix: the program must find its libraries relative to itself.
mv "$work/prefix" "$work/moved"
prefix=$work/moved
bin=$prefix/bin

for program in Glyphmoor gmr-convert gmr-animate gmr-wordart gmr-regsvr; do
    [ -x "$bin/$program" ] || fail "$program not installed in bin"
done
library=$(find "$prefix" -name 'libGMRLib.so.*.*' -type f | head -n 1)
[ -n "$library" ] || fail "libGMRLib.so with its version not installed"
libdir=$(dirname "$library")
# A private folder: lib/glyphmoor or lib/<triplet>/glyphmoor, out of the
# linker's way.
[[ "$libdir" =~ ^"$prefix"/lib(/[a-z0-9_]+-[a-z0-9_]+-[a-z0-9_]+)?/glyphmoor$ ]] ||
    fail "library not in a private folder lib/[TRIPLET/]glyphmoor: $library"
[ -z "$(find "$prefix/lib" -name 'lib*.so')" ] || fail "a library link without a version is installed"
soname=$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[[ "$soname" =~ ^libGMRLib\.so\.[0-9]+$ ]] || fail "libGMRLib has no SOVERSION in its SONAME ($soname)"
[ -e "$libdir/$soname" ] || fail "$soname link missing"

runpath=$(readelf -d "$bin/Glyphmoor" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]/\2/p')
[ "$runpath" = '$ORIGIN/../'"${libdir#"$prefix"/}" ] || fail "RUNPATH of Glyphmoor is '$runpath'"
[[ "$runpath" != *"$build"* ]] || fail "RUNPATH points into the build tree: $runpath"
found=$(ldd "$bin/Glyphmoor" | sed -n 's/.*libGMRLib\.so[.0-9]* => \([^ ]*\) .*/\1/p')
[ -n "$found" ] && [ "$(dirname "$(realpath "$found")")" = "$(realpath "$libdir")" ] ||
    { ldd "$bin/Glyphmoor"; fail "libGMRLib not loaded from beside the program ($found)"; }

share=$prefix/share
desktop=$share/applications/glyphmoor.desktop
[ -f "$desktop" ] || fail "desktop entry missing"
grep -qx 'Exec=Glyphmoor %f' "$desktop" || fail "desktop entry does not pass the file"
grep -qx 'MimeType=image/jpeg;image/bmp;image/gif;image/png;image/x-icon;' "$desktop" || fail "desktop entry MimeType"
if command -v desktop-file-validate > /dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi
[ -f "$share/icons/hicolor/scalable/apps/glyphmoor.svg" ] || fail "scalable icon missing"
file "$share/icons/hicolor/48x48/apps/glyphmoor.png" | grep -q '48 x 48' || fail "48 px icon missing"
# A man page and a bash completion for the program and every tool.
for program in Glyphmoor gmr-convert gmr-animate gmr-wordart gmr-regsvr; do
    [ -f "$share/man/man1/$program.1" ] || fail "man page $program.1 not installed"
    completion=$share/bash-completion/completions/$program
    [ -f "$completion" ] || fail "bash completion of $program not installed"
    bash -c "source '$completion' && complete -p $program" > /dev/null || fail "completion of $program does not load"
done
# The help lies with the program's data, where the program looks for it:
# systems that keep no share/doc (minimal and container images) keep it.
help=$bin/../share/glyphmoor/help
[ -f "$help/index.html" ] || fail "HTML help not beside the program"
[ ! -e "$share/doc/glyphmoor/help" ] || fail "a second copy of the help under share/doc"
# Every link of the help reaches a page, and an anchor on it.
for page in "$help"/*.html; do
    for link in $(grep -o 'href="[^"]*"' "$page" | sed 's/^href="//; s/"$//'); do
        target=${link%%#*}
        [ -f "$help/$target" ] || fail "$(basename "$page") links to missing $target"
        if [[ "$link" == *#* ]]; then
            grep -q "id=\"${link#*#}\"" "$help/$target" || fail "$(basename "$page") links to missing anchor $link"
        fi
    done
done

# Nothing the program needs is under share/doc.
rm -rf "$share/doc"

# Start headless, with a home of its own.
home=$work/home
mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
run() {
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen "$@"
}
version=$(cd "$work" && run "$bin/Glyphmoor" --version) || fail "Glyphmoor --version exited with $?"
[[ "$version" =~ ^Glyphmoor\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"

before=$(ls -A "$bin")
(cd "$work" && run timeout 120 "$bin/Glyphmoor" --quit-after-start) || fail "the installed program did not start and end cleanly"
after=$(ls -A "$bin")
[ "$before" = "$after" ] || fail "the start created something beside the program: $(diff <(echo "$before") <(echo "$after"))"
[ -d "$home/data/Glyphmoor/ArtLib" ] || fail "the art library was not made in the user's data folder"
echo "installed program starts from $prefix"

# `make install` and `make uninstall` from the same build: no error, not even
# an ignored one, and afterwards nothing of the manifest left.
made=$work/make-prefix
make -C "$source_dir" --no-print-directory -o build install PREFIX="$made" BUILD_DIR="$build" \
    > "$work/make.log" 2>&1 || { cat "$work/make.log"; fail "make install"; }
[ -x "$made/bin/Glyphmoor" ] || fail "make install did not install the program"
cp "$build/install_manifest.txt" "$work/manifest"
make -C "$source_dir" --no-print-directory uninstall PREFIX="$made" BUILD_DIR="$build" \
    >> "$work/make.log" 2>&1 || { cat "$work/make.log"; fail "make uninstall"; }
! grep -E 'Error [0-9]+|\*\*\*' "$work/make.log" || fail "make install or uninstall reported an error"
while IFS= read -r file || [ -n "$file" ]; do
    [ ! -e "$file" ] && [ ! -L "$file" ] || fail "make uninstall left $file"
done < "$work/manifest"
[ ! -e "$made/share/glyphmoor" ] || fail "make uninstall left the folder share/glyphmoor"
echo "make install and make uninstall leave nothing behind"
