#!/usr/bin/env bash
# Runs each fuzz target for a bounded time from the seeds in tests/fuzz/seeds
# (new finds go to BUILD/fuzz-corpus, never into the repository) and ends
# non-zero on the first finding. Usage: run.sh BUILD_DIR SECONDS [TARGET...]
set -euo pipefail
build=${1:?build folder}
seconds=${2:?seconds per target}
shift 2
here="$(cd "$(dirname "$0")" && pwd)"
targets=("$@")
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_picture fuzz_ini fuzz_cp936 fuzz_readers)
for target in "${targets[@]}"; do
  work="$build/fuzz-corpus/$target"
  findings="$build/fuzz-findings/$target"
  mkdir -p "$work" "$findings"
  seeds=("$here/seeds/$target")
  # The corrupt-picture corpus seeds the picture target too.
  [ "$target" != fuzz_picture ] || seeds+=("$here/../data/corrupt")
  echo "== $target: $seconds s"
  "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" "${seeds[@]}" 2>&1 \
    | grep -E '^(#[0-9]+.*(INITED|DONE)|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==|SUMMARY|artifact_prefix|Test unit written)' || true
  if [ -n "$(ls -A "$findings")" ]; then
    echo "$target: finding in $findings" >&2
    exit 1
  fi
done
