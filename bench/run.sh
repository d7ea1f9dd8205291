#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all: the rules, the window's hot paths, the start-up.
# Medians of several repetitions; the targets and the last results are in docs/performance.md.
set -euo pipefail
cd "$(dirname "$0")/.."
repetitions=${REPETITIONS:-5}

bash scripts/install-dependencies.sh test
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVELLA_TESTS=OFF -DTORVELLA_BENCHMARKS=ON
cmake --build build/bench -j "$(nproc)"

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?')"
flags=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true)
build/bench/bench/bench_rules "${flags[@]}"
build/bench/bench/bench_ai "${flags[@]}"
QT_QPA_PLATFORM=offscreen build/bench/bench/bench_ui "${flags[@]}"
bash bench/startup.sh build/bench/src/torvella
