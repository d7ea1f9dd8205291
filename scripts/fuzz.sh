#!/usr/bin/env bash
# Builds the rules fuzzer (clang, libFuzzer, ASan + UBSan) in build/fuzz and runs it for a bounded time
# from a copy of the seed corpus; any broken rule or sanitizer finding fails the script.
#   fuzz.sh [seconds]   default 120
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}

bash scripts/install-dependencies.sh test

CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTORVELLA_GUI=OFF -DTORVELLA_TESTS=OFF -DTORVELLA_FUZZER=ON
cmake --build build/fuzz -j 2 --target rules_fuzzer

run=build/fuzz/run
rm -rf "$run"
mkdir -p "$run/corpus" "$run/findings"
cp fuzz/corpus/* "$run/corpus/"
build/fuzz/fuzz/rules_fuzzer -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=8196 \
    -artifact_prefix="$run/findings/" -print_final_stats=1 "$run/corpus"
echo "No finding in ${seconds} s."
