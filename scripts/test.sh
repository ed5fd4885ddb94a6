#!/usr/bin/env bash
# Builds Corvane and runs every test: the layout check of the sources, the suites, the suites
# again in a Release build, the log file reader's fuzzer, then the whole suite again under the
# address and undefined-behaviour sanitizers, and the sanitized program under random input on
# Xvfb (RANDOM_INPUT_SEED runs a given seed again).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"

# The sources are laid out as .clang-format says (scripts/format_check.sh --fix lays them out).
"$root/scripts/format_check.sh"

# The benchmarks are built here, not run, so that they keep compiling; they are measured in a
# Release build (see bench/CMakeLists.txt).
cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_WERROR=ON \
      -DCORVANE_BENCHMARKS=ON >/dev/null
cmake --build "$root/build-test" -j "$jobs"
ctest --test-dir "$root/build-test" --output-on-failure -j "$jobs"

# The Release build (-O3) with warnings as errors: GCC warns there of what it sees only when it
# inlines. Its suites take seconds and catch what the optimizer alone brings out; the end-to-end
# scripts have run on the program above.
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_WERROR=ON \
      -DCORVANE_BENCHMARKS=ON >/dev/null
cmake --build "$root/build-release" -j "$jobs"
ctest --test-dir "$root/build-release" --output-on-failure -j "$jobs" -LE e2e

if [ -x "$root/scripts/fuzz.sh" ]; then
  "$root/scripts/fuzz.sh"
fi

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_WERROR=ON \
      -DCORVANE_SANITIZE=ON >/dev/null
cmake --build "$root/build-asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs" -LE e2e
bash "$root/tests/e2e/random_input.sh" "$root/build-asan/corvane" "$root/build-asan/tests/random_input" \
  "$root/build-asan"
