#!/usr/bin/env bash
# Builds the log file reader's fuzzer with clang and runs it for 60 seconds from the seed
# corpus: no crash, no hang, no leak. Extra arguments go to the fuzzer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVANE_WERROR=ON -DCORVANE_FUZZ=ON -DCORVANE_TESTS=OFF >/dev/null
cmake --build "$build" --target log_file_reader_fuzzer

# The corpus grows while the fuzzer runs; the committed seeds stay as they are.
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp "$root"/fuzz/corpus/* "$corpus"/

"$build/fuzz/log_file_reader_fuzzer" -max_total_time=60 -timeout=10 -rss_limit_mb=2048 \
  -dict="$root/fuzz/log_file.dict" -print_final_stats=1 "$@" "$corpus"
