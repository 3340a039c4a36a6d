#!/bin/bash
# Removes what `make install` installed from a build tree: exactly the files
# and links its install_manifest.txt lists (DESTDIR included, as installed),
# then the folders of ours (a path component named glyphmoor) that this
# leaves empty.
#   uninstall.sh BUILD_DIR
set -euo pipefail
manifest=${1:?usage: uninstall.sh BUILD_DIR}/install_manifest.txt
if [ ! -f "$manifest" ]; then
    echo "uninstall: $manifest is missing: nothing was installed from this build folder" >&2
    exit 1
fi
folders=()
while IFS= read -r file || [ -n "$file" ]; do
    [ -n "$file" ] || continue
    if [ -e "$file" ] || [ -L "$file" ]; then
        rm -f -- "$file"
        echo "-- Removed: $file"
    fi
    folders+=("${file%/*}")
done < "$manifest"
# Deepest first, so a folder is looked at after the folders inside it.
printf '%s\n' "${folders[@]}" | sort -u | awk -F/ '{ print NF "\t" $0 }' | sort -rn | cut -f2- |
    while IFS= read -r folder; do
        while [[ "$folder" == */glyphmoor || "$folder" == */glyphmoor/* ]] && [ -d "$folder" ]; do
            rmdir -- "$folder" 2> /dev/null || break
            folder=${folder%/*}
        done
    done
