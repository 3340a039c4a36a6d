#!/usr/bin/env bash
# Times gmr-convert against jp2a (colour HTML and gray text) and img2txt
# (HTML) on the same generated pictures at one character per pixel. The
# commands run in turn (ours, theirs, ours, theirs ...) so that a change in
# the machine's speed hits both; the medians and their ratios are printed,
# and the peak memory of one run of each.
#
#   bench/compare-peers.sh [BUILD_DIR] [RUNS]
#
# The peers come from the Debian packages jp2a and caca-utils, installed
# here when missing; they are not dependencies of the program.
set -euo pipefail

BUILD_DIR=${1:-build}
RUNS=${2:-5}
BIN="$BUILD_DIR/bin"
GMR="$BIN/gmr-convert"
for needed in "$GMR" "$BIN/bench_conversion"; do
  if [ ! -x "$needed" ]; then
    echo "compare-peers: $needed is not built" >&2
    exit 1
  fi
done

missing=()
command -v jp2a >/dev/null 2>&1 || missing+=(jp2a)
command -v img2txt >/dev/null 2>&1 || missing+=(caca-utils)
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  echo "Installing ${missing[*]} for the comparison ..."
  export DEBIAN_FRONTEND=noninteractive
  if ! $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null 2>&1; then
    $SUDO apt-get update -qq >/dev/null
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
fi

WORK=$(mktemp -d "${TMPDIR:-/tmp}/gmr-compare.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
QT_QPA_PLATFORM=offscreen "$BIN/bench_conversion" --write-pictures "$WORK/pictures" >/dev/null 2>&1

# Wall seconds of one run of a command, its output thrown away.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  calc "$end - $start"
}

# Arithmetic on decimal fractions without depending on bc.
calc() {
  awk "BEGIN { printf \"%.9f\", $1 }"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Peak resident memory of one run, in MiB.
peak_mib() {
  /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.0f", $1 / 1024 }'
}

# compare LABEL CELLS -- OURS... -- THEIRS...
compare() {
  local label=$1 cells=$2
  shift 3
  local ours=() theirs=()
  while [ "$1" != "--" ]; do ours+=("$1"); shift; done
  shift
  theirs=("$@")
  "${ours[@]}" >/dev/null 2>&1
  "${theirs[@]}" >/dev/null 2>&1
  local a=() b=()
  for _ in $(seq "$RUNS"); do
    a+=("$(seconds "${ours[@]}")")
    b+=("$(seconds "${theirs[@]}")")
  done
  local ma mb
  ma=$(printf '%s\n' "${a[@]}" | median)
  mb=$(printf '%s\n' "${b[@]}" | median)
  printf '%-34s %9.3f s %8.1f Mcells/s %6s MiB | %9.3f s %8.1f Mcells/s %6s MiB | speed x%.1f\n' \
    "$label" "$ma" "$(calc "$cells / $ma / 1000000")" "$(peak_mib "${ours[@]}")" \
    "$mb" "$(calc "$cells / $mb / 1000000")" "$(peak_mib "${theirs[@]}")" \
    "$(calc "$mb / $ma")"
}

printf '%-34s %-38s | %-38s | %s\n' "picture / job" "gmr-convert (median, cells/s, peak)" "peer" "ratio"
for side in 500 1000 2000; do
  for kind in photo flat; do
    pic="$WORK/pictures/$kind-$side.jpg"
    cells=$((side * side))
    compare "$kind $side² colour HTML vs jp2a" "$cells" -- \
      "$GMR" -q --no-double-width --font "" "$pic" "$WORK/ours.html" -- \
      jp2a --colors --html --size="${side}x${side}" --output="$WORK/jp2a.html" "$pic"
    compare "$kind $side² gray text vs jp2a" "$cells" -- \
      "$GMR" -q --no-double-width --format txt "$pic" "$WORK/ours.txt" -- \
      jp2a --size="${side}x${side}" --output="$WORK/jp2a.txt" "$pic"
    compare "$kind $side² colour HTML vs img2txt" "$cells" -- \
      "$GMR" -q --no-double-width --font "" "$pic" "$WORK/ours.html" -- \
      sh -c "exec img2txt -f html -W $side -H $side '$pic' > '$WORK/img2txt.html'"
  done
done
