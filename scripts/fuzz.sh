#!/usr/bin/env bash
# Builds the rules fuzzer and the engine fuzzer (clang, libFuzzer, ASan + UBSan) in build/fuzz and runs
# them for a bounded time in all, two thirds for the rules, one third for the engine, each from a copy
# of the seed corpus; any broken rule or sanitizer finding fails the script.
#   fuzz.sh [seconds]   default 120
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}

bash scripts/install-dependencies.sh test

CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTORVELLA_GUI=OFF -DTORVELLA_TESTS=OFF -DTORVELLA_FUZZER=ON
cmake --build build/fuzz -j 2 --target rules_fuzzer engine_fuzzer

rules_seconds=$((seconds * 2 / 3))
engine_seconds=$((seconds - rules_seconds))
for fuzzer in rules engine; do
  run=build/fuzz/run-$fuzzer
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/findings"
  cp fuzz/corpus/* "$run/corpus/"
  budget=$rules_seconds
  [ "$fuzzer" = engine ] && budget=$engine_seconds
  build/fuzz/fuzz/${fuzzer}_fuzzer -max_total_time="$budget" -timeout=20 -rss_limit_mb=2048 -max_len=8196 \
      -artifact_prefix="$run/findings/" -print_final_stats=1 "$run/corpus"
done
echo "No finding in ${seconds} s."
