#!/usr/bin/env bash
# Checks a built package the way Debian would: lintian on the whole upload, then the autopkgtests
# (debian/tests) on this machine with autopkgtest's null runner, which installs the package; last,
# the package is purged and nothing of it may stay in /usr.
#   check-package.sh build/package/torvella_<version>_<arch>.changes
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."
changes=$(realpath "${1:?usage: check-package.sh PACKAGE.changes}")
dir=$(dirname "$changes")
deb=$(ls "$dir"/torvella_*_"$(dpkg --print-architecture)".deb)
name=$(dpkg-deb --field "$deb" Package)
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { printf -- '--- %s\n' "$1"; }

step "lintian --pedantic (an error or a warning fails; the tags that stay are in docs/packaging.md)"
lintian --pedantic --display-info --display-experimental --fail-on error,warning "$changes"

# A package of the same version left installed by an earlier run would not be replaced.
if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'; then
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$name"
fi

step "autopkgtest on this machine (null runner): installs the package and runs debian/tests"
rm -rf "$dir/autopkgtest"
status=0
"${sudo[@]}" autopkgtest --output-dir "$dir/autopkgtest" "$changes" -- null || status=$?
# Through sudo its logs are root's: they go back to the user, or the next scripts/package.sh could not
# empty build/package.
if [ ${#sudo[@]} -gt 0 ] && [ -e "$dir/autopkgtest" ]; then
  "${sudo[@]}" chown -R "$(id -u):$(id -g)" "$dir/autopkgtest"
fi
[ "$status" = 0 ] || fail "autopkgtest (logs in $dir/autopkgtest)"

step "purge: nothing of the package stays in /usr"
dpkg-query -L "$name" | sort >"$dir/installed-files"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq "$name"
left=()
while read -r path; do
  case "$path" in /usr/*) ;; *) continue ;; esac
  [ -e "$path" ] || [ -L "$path" ] || continue
  # A directory another package also owns (/usr/games, /usr/share/man/man6, ...) rightly stays.
  if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
  left+=("$path")
done <"$dir/installed-files"
[ ${#left[@]} -eq 0 ] || fail "left in /usr after purge: ${left[*]}"
echo "package checked: $(basename "$changes")"
