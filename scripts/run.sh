#!/usr/bin/env bash
# Builds the game in Release, installs it under the prefix (default: ./install) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${PREFIX:-$PWD/install}

bash scripts/install-dependencies.sh run
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVELLA_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX="$prefix"
cmake --build build/release
cmake --install build/release
exec "$prefix/bin/torvella" "$@"
