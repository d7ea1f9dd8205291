#!/usr/bin/env bash
# Installs, from Debian's archive, the packages that a build needs and that are missing.
#   install-dependencies.sh run    what building and starting the game needs
#   install-dependencies.sh test   that, plus what every test, the fuzzer and the benchmarks need
#   install-dependencies.sh package  what building and checking the Debian package needs
set -euo pipefail

profile=${1:-run}
packages=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev fonts-dejavu-core
          fonts-dejavu-extra)
if [ "$profile" = test ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick
             clang-14 libclang-rt-14-dev libfuzzer-14-dev)
fi

if [ "$profile" = package ] || [ "$profile" = test ]; then
  packages+=(dpkg-dev debhelper lintian autopkgtest appstream desktop-file-utils xz-utils)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
