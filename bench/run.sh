#!/usr/bin/env bash
# Runs every benchmark binary of a build folder.
set -euo pipefail
BUILD_DIR=${1:-build}
shopt -s nullglob
benches=("$BUILD_DIR"/bin/bench_*)
if [ ${#benches[@]} -eq 0 ]; then
  echo "No benchmarks built yet."
  exit 0
fi
for b in "${benches[@]}"; do
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b"
done

# The converter against other character-art tools, whole processes.
if [ -x "$BUILD_DIR/bin/gmr-convert" ] && [ -x "$BUILD_DIR/bin/bench_conversion" ]; then
  echo "== compare-peers"
  bash "$(dirname "$0")/compare-peers.sh" "$BUILD_DIR"
fi
