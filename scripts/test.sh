#!/bin/sh
# Installs what is missing, then builds and runs every test: under
# AddressSanitizer and UndefinedBehaviorSanitizer (leak checks on), as the
# x86-32 build (corvane_x86_32), the fuzz targets for a bounded time, and last
# the plain x86-64 build, whose ctest summary ends the output.
#
# FUZZ_SECONDS (default 60) bounds each fuzz target's run; 0 skips them.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh --x86-32
jobs="$(nproc)"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

echo "== x86-32"
cmake -S . -B build-x86_32 -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/i386-linux-gnu.cmake >/dev/null
cmake --build build-x86_32 -j"$jobs"
file build-x86_32/corvane_x86_32 | grep -q "ELF 32-bit.*Intel 80386"
ctest --test-dir build-x86_32 --output-on-failure -j"$jobs"

if [ -x scripts/fuzz.sh ] && [ "${FUZZ_SECONDS:-60}" -gt 0 ]; then
  echo "== fuzz targets, ${FUZZ_SECONDS:-60} s each"
  scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
fi

echo "== x86-64"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=ON -DCORVANE_BENCH=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
