#!/usr/bin/env bash
# The test step of debian/rules against a stand-in for ctest, in a copy of debian/: the package's
# tests run in a home and XDG folders of the build's own, as debhelper's own commands do, never in
# the home of whoever builds the package (the window tests' file dialog writes Qt's settings there);
# the end-to-end tests are left to the autopkgtests; under nocheck no test runs.
#   debian_rules.sh
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home" "$work/source"
cp -r "$root/debian" "$work/source/"
# The stand-in writes down where the tests would run and with what.
cat >"$work/bin/ctest" <<EOF
#!/bin/sh
{
  echo "folder \$HOME"
  [ -d "\$HOME" ] && [ -w "\$HOME" ] && echo "home writable"
  env | grep -E '^XDG_(CONFIG|CACHE|DATA)_HOME=|^XDG_RUNTIME_DIR='
  echo "arguments \$*"
} >"$work/ctest.log"
EOF
chmod +x "$work/bin/ctest"

# DEB_BUILD_OPTIONS | whether the tests run
cases=(
  "              | yes"
  "parallel=2    | yes"
  "nocheck       | no"
)
trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r options runs <<<"$entry"
  options=$(trim "$options"); runs=$(trim "$runs")
  rm -f "$work/ctest.log"
  status=0
  (cd "$work/source" &&
    env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u DEB_BUILD_PROFILES DEB_BUILD_OPTIONS="$options" \
      HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
      XDG_DATA_HOME="$work/home/.local/share" XDG_RUNTIME_DIR="$work/home/run" PATH="$work/bin:$PATH" \
      make -s -f debian/rules override_dh_auto_test) >"$work/out" 2>&1 || status=$?
  problem=""
  if [ "$status" != 0 ]; then
    problem="debian/rules failed ($status)"
  elif [ "$runs" = no ]; then
    [ ! -e "$work/ctest.log" ] || problem="the tests ran"
  elif [ ! -e "$work/ctest.log" ]; then
    problem="the tests did not run"
  else
    home=$(sed -n 's/^folder //p' "$work/ctest.log")
    case "$home" in
      "$work/source"/*) ;;
      *) problem="the tests' home is $home, not one inside the package's tree" ;;
    esac
    grep -qx "home writable" "$work/ctest.log" || problem="${problem:+$problem; }the tests' home cannot be written"
    if grep -q '^XDG_' "$work/ctest.log"; then
      problem="${problem:+$problem; }the builder's XDG folders reach the tests: $(grep '^XDG_' "$work/ctest.log" | tr '\n' ' ')"
    fi
    grep -qF -- "-E ^e2e_" "$work/ctest.log" || problem="${problem:+$problem; }the end-to-end tests are not left out"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: DEB_BUILD_OPTIONS='$options': $problem" >&2
    sed 's/^/  out: /' "$work/out" >&2
    [ ! -e "$work/ctest.log" ] || sed 's/^/  ctest: /' "$work/ctest.log" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1
echo "debian_rules: ok"
