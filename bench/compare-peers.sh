#!/usr/bin/env bash
# Times gmr-convert against its peers on the same generated pictures: jp2a
# (colour HTML, gray text, colour terminal text), chafa (colour terminal
# text of the same number of cells) and img2txt (HTML), at one character
# cell per pixel. The commands run in turn (ours, theirs, ours, theirs ...)
# so that a change in the machine's speed hits both; the medians of the CPU
# time (user + system) per run and their ratios are printed, with the peak
# memory of one run of each. Further lines compare one batch call for 100
# small pictures with 100 separate calls, and each of our figures with the
# floor: a process that only decodes the picture and writes as many bytes.
#
#   bench/compare-peers.sh [BUILD_DIR] [RUNS] [SIDES]
#
# SIDES defaults to "1000 2000"; "" leaves out the per-size comparisons. The peers come from the Debian packages
# jp2a, caca-utils and chafa, installed here when missing; they are not
# dependencies of the program.
set -euo pipefail

BUILD_DIR=${1:-build}
RUNS=${2:-5}
SIDES=${3-1000 2000}
BIN="$BUILD_DIR/bin"
GMR="$BIN/gmr-convert"
BENCH="$BIN/bench_conversion"
for needed in "$GMR" "$BENCH"; do
  if [ ! -x "$needed" ]; then
    echo "compare-peers: $needed is not built" >&2
    exit 1
  fi
done

missing=()
command -v jp2a >/dev/null 2>&1 || missing+=(jp2a)
command -v img2txt >/dev/null 2>&1 || missing+=(caca-utils)
command -v chafa >/dev/null 2>&1 || missing+=(chafa)
command -v python3 >/dev/null 2>&1 || missing+=(python3)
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
QT_QPA_PLATFORM=offscreen "$BENCH" --write-pictures "$WORK/pictures" >/dev/null 2>&1

# Arithmetic on decimal fractions without depending on bc.
calc() {
  awk "BEGIN { printf \"%.9f\", $1 }"
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# "CPU-seconds peak-KiB" of one run of a command (children included), its
# output thrown away. getrusage in microseconds: /usr/bin/time counts in
# hundredths, too coarse for runs of a few tens of milliseconds.
run_once() {
  python3 -c '
import os, resource, subprocess, sys
before = resource.getrusage(resource.RUSAGE_CHILDREN)
with open(os.devnull, "wb") as null:
    subprocess.run(sys.argv[1:], stdout=null, stderr=null)
r = resource.getrusage(resource.RUSAGE_CHILDREN)
# Less what a launcher (a pyenv shim, say) ran before this script.
print("%.4f %d" % (r.ru_utime + r.ru_stime - before.ru_utime - before.ru_stime, r.ru_maxrss))
' "$@"
}

# The CPU seconds, or the peak memory in MiB, of one run.
cpu_of() { run_once "$@" | awk '{ print $1 }'; }
mib_of() { run_once "$@" | awk '{ printf "%.1f", $2 / 1024 }'; }

# compare LABEL CELLS -- OURS... -- THEIRS...
# Also keeps our median in LAST_OURS for the floor line.
compare() {
  local label=$1 cells=$2
  shift 3
  local ours=() theirs=()
  while [ "$1" != "--" ]; do ours+=("$1"); shift; done
  shift
  theirs=("$@")
  "${ours[@]}" >/dev/null 2>&1 || true
  "${theirs[@]}" >/dev/null 2>&1 || true
  local a=() b=()
  for _ in $(seq "$RUNS"); do
    a+=("$(cpu_of "${ours[@]}")")
    b+=("$(cpu_of "${theirs[@]}")")
  done
  local ma mb
  ma=$(printf '%s\n' "${a[@]}" | median)
  mb=$(printf '%s\n' "${b[@]}" | median)
  LAST_OURS=$ma
  printf '%-44s %8.4f s %7.1f Mc/s %6s MiB | %8.4f s %7.1f Mc/s %6s MiB | x%.1f\n' \
    "$label" "$ma" "$(calc "$cells / ($ma + 1e-9) / 1000000")" "$(mib_of "${ours[@]}")" \
    "$mb" "$(calc "$cells / ($mb + 1e-9) / 1000000")" "$(mib_of "${theirs[@]}")" \
    "$(calc "$mb / ($ma + 1e-9)")"
}

# floor LABEL PICTURE OUTPUT: our last median against decoding PICTURE and
# writing as many bytes as OUTPUT holds.
floor_line() {
  local label=$1 pic=$2 out=$3
  local bytes f=()
  bytes=$(stat -c %s "$out")
  for _ in $(seq "$RUNS"); do f+=("$(cpu_of "$BENCH" --floor "$pic" "$bytes")"); done
  local mf
  mf=$(printf '%s\n' "${f[@]}" | median)
  printf '%-44s %8.4f s against the floor %8.4f s (decode + %d bytes) | x%.2f of the floor\n' \
    "$label" "$LAST_OURS" "$mf" "$bytes" "$(calc "$LAST_OURS / ($mf + 1e-9)")"
}

printf '%-44s %-36s | %-36s | %s\n' "picture / job (CPU per run, median of $RUNS)" "gmr-convert" "peer" "peer/ours"
for side in $SIDES; do
  for kind in photo flat; do
    pic="$WORK/pictures/$kind-$side.jpg"
    cells=$((side * side))
    compare "$kind $side² colour HTML vs jp2a --colors --html" "$cells" -- \
      "$GMR" -q --no-double-width --font "" "$pic" "$WORK/ours.html" -- \
      jp2a --colors --html --size="${side}x${side}" --output="$WORK/jp2a.html" "$pic"
    floor_line "  colour HTML" "$pic" "$WORK/ours.html"
    compare "$kind $side² gray text vs jp2a" "$cells" -- \
      "$GMR" -q --no-double-width --format txt "$pic" "$WORK/ours.txt" -- \
      jp2a --size="${side}x${side}" --output="$WORK/jp2a.txt" "$pic"
    floor_line "  gray text" "$pic" "$WORK/ours.txt"
    compare "$kind $side² ANSI vs chafa --colors full" "$cells" -- \
      "$GMR" -q --no-double-width --format ansi "$pic" "$WORK/ours.ans" -- \
      chafa --colors full --stretch --size "${side}x${side}" "$pic"
    floor_line "  ANSI" "$pic" "$WORK/ours.ans"
    compare "$kind $side² ANSI vs jp2a --colors" "$cells" -- \
      "$GMR" -q --no-double-width --format ansi "$pic" "$WORK/ours.ans" -- \
      jp2a --colors --size="${side}x${side}" "$pic"
    compare "$kind $side² colour HTML vs img2txt" "$cells" -- \
      "$GMR" -q --no-double-width --font "" "$pic" "$WORK/ours.html" -- \
      sh -c "exec img2txt -f html -W $side -H $side '$pic' > '$WORK/img2txt.html'"
  done
done

# Batch: 100 pictures of 200 × 150 in one call against 100 calls.
mkdir -p "$WORK/batch" "$WORK/out-one" "$WORK/out-many"
for i in $(seq -w 1 100); do cp "$WORK/pictures/photo-200x150.jpg" "$WORK/batch/p$i.jpg"; done
compare "100 × 200x150 colour HTML: one call vs 100" $((100 * 200 * 150)) -- \
  "$GMR" -q --no-double-width -d "$WORK/out-one" "$WORK"/batch/*.jpg -- \
  sh -c "for f in '$WORK'/batch/*.jpg; do '$GMR' -q --no-double-width \"\$f\" '$WORK/out-many/'\"\$(basename \"\$f\" .jpg)\".html; done"

# The terminal, as people use it: a 2000² photo shown 160 columns wide.
pic="$WORK/pictures/photo-2000.jpg"
compare "photo 2000² to 160 columns: ANSI vs chafa" $((160 * 80)) -- \
  "$GMR" -q -s 80x0 --format ansi "$pic" - -- \
  chafa --colors full --size 160x80 "$pic"
compare "photo 2000² to 160 columns: ANSI vs jp2a" $((160 * 80)) -- \
  "$GMR" -q -s 80x0 --format ansi "$pic" - -- \
  jp2a --colors --width=160 "$pic"

# Start-up: a 1 × 1 picture to HTML.
printf 'P3\n1 1\n255\n200 100 50\n' > "$WORK/one.ppm"
s=()
m=()
for _ in $(seq "$RUNS"); do
  read -r cpu kib < <(run_once "$GMR" -q "$WORK/one.ppm" "$WORK/one.html")
  s+=("$cpu")
  m+=("$kib")
done
printf 'start-up, 1 x 1 picture to HTML: %.4f s CPU, %.1f MiB peak (medians)\n' \
  "$(printf '%s\n' "${s[@]}" | median)" "$(calc "$(printf '%s\n' "${m[@]}" | median) / 1024")"
