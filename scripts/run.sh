#!/bin/sh
# Installs what is missing, builds corvane_x86_64 and feeds it the example
# messages (or the files named on the command line), printing its replies.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target corvane_x86_64 >/dev/null
if [ "$#" -eq 0 ]; then set -- examples/messages.jsonl; fi
exec build/corvane_x86_64 "$@"
