#!/usr/bin/env bash
# The window tests leave the home of whoever runs them as it was: the files' test, whose file dialog
# keeps its settings in Qt's own file, run by ctest as the suite runs it, with a fresh home.
#   leaves_home.sh BUILD_DIR
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
build=${1:?usage: leaves_home.sh BUILD_DIR}
home=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$home" "$log"' EXIT
status=0
env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME HOME="$home" \
  ctest --test-dir "$build" -R '^ui_tst_game_files$' --output-on-failure >"$log" 2>&1 || status=$?
if [ "$status" != 0 ]; then
  echo "FAIL: ui_tst_game_files failed ($status)" >&2
  cat "$log" >&2
  exit 1
fi
left=$(cd "$home" && find . -mindepth 1 | sort)
if [ -n "$left" ]; then
  echo "FAIL: the window tests wrote into the home:" >&2
  printf '  %s\n' $left >&2
  exit 1
fi
echo "leaves_home: ok"
