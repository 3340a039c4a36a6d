#!/usr/bin/env bash
# check-translations.sh LUPDATE LRELEASE FOLDER...
# Each FOLDER (app/<name>) must hold translations/glyphmoor_<name>_zh_CN.ts,
# and every .ts there must translate every text of the folder's sources.
set -uo pipefail
lupdate=$1
lrelease=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

for folder in "$@"; do
  name=$(basename "$folder")
  if [ ! -f "$folder/translations/glyphmoor_${name}_zh_CN.ts" ]; then
    echo "FAIL $name: no translations/glyphmoor_${name}_zh_CN.ts"
    failed=1
  fi
  for ts in "$folder"/translations/glyphmoor_"${name}"_*.ts; do
    [ -f "$ts" ] || continue
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    # The texts as the sources have them now: new ones come in unfinished.
    if ! lupdate_out=$("$lupdate" -no-obsolete -locations none -source-language en "$folder" -ts "$copy" 2>&1); then
      echo "FAIL $ts: lupdate failed"
      echo "$lupdate_out"
      failed=1
      continue
    fi
    # lupdate names a text it cannot read (a context or source that is not a
    # literal) in a warning: such a text would never be translated.
    if grep -qi "warning" <<<"$lupdate_out"; then
      echo "FAIL $ts: lupdate warns"
      grep -i "warning" <<<"$lupdate_out"
      failed=1
    fi
    release_out=$("$lrelease" "$copy" -qm "$work/out.qm" 2>&1)
    summary=$(grep -o '([0-9]* finished and [0-9]* unfinished)' <<<"$release_out")
    echo "$(basename "$ts"): $summary"
    if ! grep -q ' 0 unfinished' <<<"$summary" || grep -qi 'untranslated' <<<"$release_out"; then
      echo "FAIL $ts: texts without a translation:"
      # The sources of the entries still unfinished.
      awk '/<source>/{src=$0} /type="unfinished"/{print "  " src}' "$copy" | sed 's/<\/*source>//g' | head -50
      failed=1
    fi
  done
done
exit $failed
