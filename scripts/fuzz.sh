#!/usr/bin/env bash
# Builds the rules, engine and record fuzzers (clang, libFuzzer, ASan + UBSan) in build/fuzz and runs
# them for a bounded time in all, half for the rules, a quarter each for the engine and the records,
# each from a copy of its seed corpus; any broken rule or sanitizer finding fails the script.
#   fuzz.sh [seconds]   default 120
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}

bash scripts/install-dependencies.sh test

CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTORVELLA_GUI=OFF -DTORVELLA_TESTS=OFF -DTORVELLA_FUZZER=ON
cmake --build build/fuzz -j 2 --target rules_fuzzer engine_fuzzer record_fuzzer

rules_seconds=$((seconds / 2))
engine_seconds=$((seconds / 4))
record_seconds=$((seconds - rules_seconds - engine_seconds))
for fuzzer in rules engine record; do
  run=build/fuzz/run-$fuzzer
  rm -rf "$run"
  mkdir -p "$run/corpus" "$run/findings"
  budget=$rules_seconds
  [ "$fuzzer" = engine ] && budget=$engine_seconds
  extra=()
  if [ "$fuzzer" = record ]; then
    cp fuzz/record-corpus/* "$run/corpus/"
    budget=$record_seconds
    extra=(-dict=fuzz/record.dict)
  else
    cp fuzz/corpus/* "$run/corpus/"
  fi
  build/fuzz/fuzz/${fuzzer}_fuzzer -max_total_time="$budget" -timeout=20 -rss_limit_mb=2048 -max_len=8196 \
      -artifact_prefix="$run/findings/" -print_final_stats=1 "${extra[@]}" "$run/corpus"
done
echo "No finding in ${seconds} s."
