#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time on
# the seed corpus in fuzz/corpus/. Does nothing when clang is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
jobs=${JOBS:-$(nproc)}

if ! command -v clang++ >/dev/null; then
  echo "clang++ not found: fuzzing skipped"
  exit 0
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTWZ_FUZZ=ON -DTWZ_BENCH=OFF >/dev/null
targets=(fuzz_records fuzz_categories fuzz_preferences fuzz_waveinfo fuzz_archive)
cmake --build build-fuzz --parallel "$jobs" --target "${targets[@]}"

for target in "${targets[@]}"; do
  name=${target#fuzz_}
  work=build-fuzz/fuzz/corpus-$name
  log=build-fuzz/fuzz/$target.log
  mkdir -p "$work"
  echo "Fuzzing $target for ${seconds}s"
  if ! build-fuzz/fuzz/"$target" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
    -artifact_prefix=build-fuzz/fuzz/"$target"- "$work" fuzz/corpus/"$name" >"$log" 2>&1; then
    cat "$log"
    echo "$target failed; the input that failed is in build-fuzz/fuzz/"
    exit 1
  fi
  grep -E '^Done ' "$log" || tail -n 1 "$log"
done
