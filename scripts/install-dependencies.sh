#!/usr/bin/env bash
# Installs, from Debian's archive, the packages that a build needs and that are missing.
#   install-dependencies.sh run    what building and starting the game needs
#   install-dependencies.sh test   that, plus what every test, the fuzzer and the benchmarks need
#   install-dependencies.sh package  what building and checking the Debian package needs: the
#                                    Build-Depends of debian/control, debhelper, lintian, autopkgtest,
#                                    git
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")

profile=${1:-run}
# Qt's own French texts (the file dialog's) come with qt6-translations-l10n.
packages=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libgl-dev libfontconfig-dev fonts-dejavu-core
          fonts-dejavu-extra qt6-translations-l10n)
if [ "$profile" = test ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-utils imagemagick
             clang-14 libclang-rt-14-dev libfuzzer-14-dev)
fi

packaging=no
if [ "$profile" = package ] || [ "$profile" = test ]; then
  packaging=yes
  # package.sh takes the upstream tarball's files from git.
  packages+=(dpkg-dev debhelper lintian autopkgtest appstream desktop-file-utils xz-utils git)
fi

missing=()
# A package counts as there when one of its instances is installed, whatever is wanted of it: held
# ("hold ok installed") or installed for two architectures (a line each) are there too.
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null || true)
  grep -q ' installed$' <<<"$status" || missing+=("$package")
done
# The package's build needs what debian/control says, all of it (its tests' too, for package.sh --check).
build_depends_missing() {
  [ "$packaging" = yes ] && ! dpkg-checkbuilddeps "$root/debian/control" >/dev/null 2>&1
}
[ ${#missing[@]} -eq 0 ] && ! build_depends_missing && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
# sudo starts apt-get with a fresh environment: the frontend is set inside it, so that no package
# stops the install with a question.
"${sudo[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if build_depends_missing; then
  echo "Installing the Build-Depends of debian/control"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends "$root"
fi
