#!/usr/bin/env bash
# The program's command line, with no display at all: --help and --version answer on standard output
# and exit 0 without a window; an unknown argument gets the usage on standard error and status 2.
#   command_line.sh PROGRAM
set -euo pipefail
program=$(realpath "${1:?usage: command_line.sh PROGRAM}")
version=$(sed -n 's/^project(Torvella VERSION \([^ ]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ -n "$version" ] || { echo "FAIL: no version in the top CMakeLists.txt" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# platform | arguments | status | first line of standard output | a line of standard error
# The xcb platform with no DISPLAY cannot open a window: an answer there needed none. A refused
# argument is checked once Qt has taken its own options, on the offscreen platform; a program that
# started the game instead would be stopped by the timeout.
cases=(
  "xcb      | --help                       | 0 | Utilisation : torvella [OPTION] |"
  "xcb      | -h                           | 0 | Utilisation : torvella [OPTION] |"
  "xcb      | --version                    | 0 | torvella $version               |"
  "xcb      | -style fusion --version      | 0 | torvella $version               |"
  "offscreen| --vitesse                    | 2 |                                 | torvella : argument inconnu « --vitesse »"
  "offscreen| plateau                      | 2 |                                 | torvella : argument inconnu « plateau »"
  "offscreen| -platform offscreen -v       | 2 |                                 | torvella : argument inconnu « -v »"
)
trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }
for entry in "${cases[@]}"; do
  IFS='|' read -r platform arguments want_status want_out want_err <<<"$entry"
  platform=$(trim "$platform"); arguments=$(trim "$arguments"); want_status=$(trim "$want_status")
  want_out=$(trim "$want_out"); want_err=$(trim "$want_err")
  status=0
  # shellcheck disable=SC2086 # the arguments are split on purpose
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" \
    timeout 20 "$program" $arguments >"$work/out" 2>"$work/err" || status=$?
  problem=""
  [ "$status" = "$want_status" ] || problem="status $status, not $want_status"
  if [ -n "$want_out" ]; then
    [ "$(head -n 1 "$work/out")" = "$want_out" ] || problem="$problem; standard output does not open with '$want_out'"
    [ ! -s "$work/err" ] || problem="$problem; something on standard error"
  else
    [ ! -s "$work/out" ] || problem="$problem; something on standard output"
    grep -qxF "$want_err" "$work/err" || problem="$problem; no line '$want_err' on standard error"
    grep -qxF "Utilisation : torvella [OPTION]" "$work/err" || problem="$problem; no usage on standard error"
  fi
  if [ -n "$problem" ]; then
    echo "FAIL: torvella $arguments: ${problem#; }" >&2
    sed 's/^/  out: /' "$work/out" >&2; sed 's/^/  err: /' "$work/err" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] || exit 1
# The usage names both options.
env -u DISPLAY QT_QPA_PLATFORM=xcb "$program" --help >"$work/out"
grep -q -- '-h, --help' "$work/out" && grep -q -- '--version' "$work/out" || { echo "FAIL: the usage misses an option" >&2; exit 1; }
echo "command_line: ok"
