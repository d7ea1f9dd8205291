#!/usr/bin/env bash
# Builds the game in Release with Debian's hardening flags and makes build/package/torvella_<version>_<arch>.deb.
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/package

bash scripts/install-dependencies.sh package

# The compiler and linker flags Debian builds its own packages with (stack protector, fortified
# functions, read-only relocations, immediate binding). CMake takes no CPPFLAGS: they join CXXFLAGS.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTORVELLA_TESTS=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build "$build" --target torvella torvella_documents
rm -f "$build"/torvella_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/torvella_*.deb
