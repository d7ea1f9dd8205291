#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage, from the working tree, into
# build/package/: the upstream tarball torvella_<upstream>.orig.tar.xz, the source package (.dsc,
# .debian.tar.xz), torvella_<version>_<arch>.deb with its debug symbols, .buildinfo and .changes.
#   package.sh           the build's own tests are skipped (the suite stage of scripts/test.sh runs them)
#   package.sh --check   they run, as on Debian's build machines
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/package

check=no
case "${1:-}" in
  "") ;;
  --check) check=yes ;;
  *) echo "usage: package.sh [--check]" >&2; exit 2 ;;
esac

bash scripts/install-dependencies.sh package

upstream=$(dpkg-parsechangelog --show-field Version | sed 's/-[^-]*$//')
epoch=$(dpkg-parsechangelog --show-field Timestamp)
tree=$out/torvella-$upstream
rm -rf "$out"
mkdir -p "$out"

# The upstream tarball: every file of the working tree that git tracks or would track, debian/
# aside, so that uncommitted work is packaged too. Sorted, owned by root and dated from the
# changelog, it is the same for the same files.
git ls-files -z --cached --others --exclude-standard -- . ':!:debian' |
  while IFS= read -r -d '' file; do [ -f "$file" ] && printf '%s\0' "$file"; done |
  tar --create --null --files-from=- --transform="flags=r;s|^|torvella-$upstream/|" \
      --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$epoch" --mode=go-w |
  xz -6 >"$out/torvella_$upstream.orig.tar.xz"

# The source tree dpkg-buildpackage works in: the tarball unpacked, debian/ added.
tar --extract --file="$out/torvella_$upstream.orig.tar.xz" --directory="$out"
cp -a debian "$tree/"

options=(-us -uc -j"$(nproc)")
if [ "$check" = no ]; then
  export DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}"
  options+=(-Pnocheck)
fi
(cd "$tree" && dpkg-buildpackage "${options[@]}")
ls "$out"/*.changes "$out"/*.deb
