#!/bin/sh
# Builds the fuzz targets with clang in build-fuzz and runs each one for SECONDS
# seconds over a copy of its seed corpus (fuzz/corpus/NAME for NAME_fuzzer).
# Exits non-zero when a target finds a fault; its input is kept in
# build-fuzz/findings/.
set -eu

if [ "$#" -ne 1 ] || ! [ "$1" -gt 0 ] 2>/dev/null; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi
seconds=$1

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCORVANE_FUZZ=ON -DCORVANE_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j4

mkdir -p "$build/findings"
status=0
for seeds in "$root"/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  fuzzer="$build/fuzz/${name}_fuzzer"
  if [ ! -x "$fuzzer" ]; then
    echo "no fuzzer built for corpus $name" >&2
    status=1
    continue
  fi
  corpus="$build/corpus/$name"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp -R "$seeds". "$corpus"
  echo "== ${name}_fuzzer for ${seconds}s"
  if ! "$fuzzer" -max_total_time="$seconds" -timeout=25 \
      -artifact_prefix="$build/findings/${name}-" "$corpus"; then
    echo "${name}_fuzzer found a fault; see $build/findings/" >&2
    status=1
  fi
done
exit "$status"
