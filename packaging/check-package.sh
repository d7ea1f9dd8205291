#!/usr/bin/env bash
# Checks a built package the way Debian would, then installs it, plays the installed game under Xvfb
# and purges it: nothing of it may stay in /usr.
#   check-package.sh PACKAGE.deb
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(realpath "${1:?usage: check-package.sh PACKAGE.deb}")
name=$(dpkg-deb --field "$deb" Package)
sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { printf -- '--- %s\n' "$1"; }

step "the shipped menu entry and AppStream metadata"
dpkg-deb --extract "$deb" "$work/root"
desktop-file-validate "$work"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$work"/root/usr/share/metainfo/*.metainfo.xml

step "the manual pages, French and English"
for page in man/fr/man6:'RÈGLE DU JEU' man/man6:'HOW TO PLAY'; do
  file=$work/root/usr/share/${page%%:*}/torvella.6.gz
  [ -f "$file" ] || fail "no manual page ${file#"$work/root"}"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" | grep -q "${page#*:}" || fail "${file#"$work/root"} does not read"
done

step "lintian (errors fail; the warnings that stay are explained in docs/packaging.md)"
lintian --fail-on error --display-info "$deb"

step "install with apt-get"
if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed'; then
  "${sudo[@]}" apt-get purge -y -qq "$name"
fi
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "$deb"
dpkg-query -L "$name" | sort >"$work/files"
program=/usr/games/torvella
[ -x "$program" ] || fail "$program is not installed"

step "the installed game under Xvfb"
for script in tests/e2e/*.sh; do
  # A program that dies at start would leave a script waiting for its window for ever.
  timeout 300 bash "$script" "$program" || fail "$(basename "$script") on the installed game"
done

step "purge: nothing of the package stays in /usr"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -qq "$name"
left=()
while read -r path; do
  case "$path" in /usr/*) ;; *) continue ;; esac
  [ -e "$path" ] || [ -L "$path" ] || continue
  # A directory another package also owns (/usr/share/man/man6, ...) rightly stays.
  if [ -d "$path" ] && [ ! -L "$path" ] && dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
  left+=("$path")
done <"$work/files"
[ ${#left[@]} -eq 0 ] || fail "left in /usr after purge: ${left[*]}"
echo "package checked: $(basename "$deb")"
