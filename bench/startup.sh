#!/usr/bin/env bash
# Start-up of the real program in an X server, next to a bare Qt frameless window of the same size
# (bench/BareWindow.cpp, built here): time to the first paint, time to the mapped window, resident
# memory, and the game's times over the bare window's.
#   bench/startup.sh PROGRAM [RUNS]   (starts its own Xvfb unless TORVELLA_BENCH_IN_X is set)
# Times: from launching a program to its exit right after its first paint (TORVELLA_STARTUP_PROBE),
# and from launching it to its window being mapped (xdotool search --onlyvisible, polled every 5 ms:
# search --sync itself only looks every half second). The game and the bare window take turns, so
# that both meet the same load; the figures are medians.
set -euo pipefail
program=$(realpath "${1:?usage: startup.sh PROGRAM [RUNS]}")
runs=${2:-7}
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${TORVELLA_BENCH_IN_X:-}" ]; then
  bare_dir=$(mktemp -d)
  trap 'rm -rf "$bare_dir"' EXIT
  # shellcheck disable=SC2046 # pkg-config's flags are words
  c++ -O2 -std=c++20 -fPIC "$here/BareWindow.cpp" "$here/../src/shell/StartupProbe.cpp" \
    -I "$here/../src/shell/include" $(pkg-config --cflags --libs Qt6Widgets) -o "$bare_dir/bare-window"
  # -noreset: an X server resets when its last client leaves, and a program started meanwhile
  # cannot connect ("could not connect to display").
  env TORVELLA_BENCH_IN_X=1 TORVELLA_BARE_WINDOW="$bare_dir/bare-window" \
    xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash "$0" "$program" "$runs"
  exit
fi
bare=$TORVELLA_BARE_WINDOW
# A state folder of the runs' own: the game resumes no game kept in the home of whoever measures (its
# start-up would then include that game's record), and writes none there.
state=$(mktemp -d)
export XDG_STATE_HOME=$state

# A child that has ended stays a zombie until waited for, which kill -0 still finds.
alive() { [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status"; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
report() { # name, values...
  local name=$1; shift
  printf '%-40s median %5s ms   min %5s   max %5s   (%s)\n' "$name" \
    "$(printf '%s\n' "$@" | median)" "$(printf '%s\n' "$@" | sort -n | head -1)" \
    "$(printf '%s\n' "$@" | sort -n | tail -1)" "$*"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One launch to the first paint: "total inside" in ms.
paint_once() {
  local start line end
  start=$(now_ms)
  line=$(TORVELLA_STARTUP_PROBE=1 "$1" 2>/dev/null | grep -m1 'first paint after' || true)
  end=$(now_ms)
  [ -n "$line" ] || { echo "$1 printed no first paint" >&2; exit 1; }
  echo "$((end - start)) $(echo "$line" | awk '{ print $4 }')"
}

# One launch to the mapped window: "ms rss-MiB".
log=$(mktemp)
trap 'rm -rf "$log" "$state"' EXIT
mapped_once() {
  local start pid ms
  start=$(now_ms)
  "$1" >"$log" 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if ! alive "$pid"; then
      echo "$1 ended before its window was mapped:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.005
  done
  ms=$(( $(now_ms) - start ))
  sleep 1
  if ! alive "$pid"; then
    echo "$1 ended on its own after start-up:" >&2
    cat "$log" >&2
    exit 1
  fi
  echo "$ms $(( $(ps -o rss= -p "$pid") / 1024 ))"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# One warm-up run each so that the first figures do not include filling the disk cache.
TORVELLA_STARTUP_PROBE=1 "$program" >/dev/null 2>&1 || true
TORVELLA_STARTUP_PROBE=1 "$bare" >/dev/null 2>&1 || true

paint=() inside=() bare_paint=() bare_inside=()
for _ in $(seq "$runs"); do
  read -r total inner <<<"$(paint_once "$program")"; [ -n "$inner" ] || exit 1
  paint+=("$total"); inside+=("$inner")
  read -r total inner <<<"$(paint_once "$bare")"; [ -n "$inner" ] || exit 1
  bare_paint+=("$total"); bare_inside+=("$inner")
done
mapped=() rss=() bare_mapped=() bare_rss=()
for _ in $(seq "$runs"); do
  read -r ms mib <<<"$(mapped_once "$program")"; [ -n "$mib" ] || exit 1
  mapped+=("$ms"); rss+=("$mib")
  read -r ms mib <<<"$(mapped_once "$bare")"; [ -n "$mib" ] || exit 1
  bare_mapped+=("$ms"); bare_rss+=("$mib")
done

echo "start-up of $program and of a bare Qt frameless window, $runs runs each, load $(cut -d' ' -f1-3 /proc/loadavg)"
report "launch to first paint and exit" "${paint[@]}"
report "  of which, inside the process" "${inside[@]}"
report "  bare window: launch to first paint" "${bare_paint[@]}"
report "  bare window: inside the process" "${bare_inside[@]}"
report "launch to window mapped" "${mapped[@]}"
report "  bare window: launch to mapped" "${bare_mapped[@]}"
printf '%-40s median %5s MiB (%s); bare window %s MiB\n' "resident memory 1 s after start" \
  "$(printf '%s\n' "${rss[@]}" | median)" "${rss[*]}" "$(printf '%s\n' "${bare_rss[@]}" | median)"
printf '%-40s first paint %s, inside %s, mapped %s\n' "game / bare window (medians)" \
  "$(ratio "$(printf '%s\n' "${paint[@]}" | median)" "$(printf '%s\n' "${bare_paint[@]}" | median)")" \
  "$(ratio "$(printf '%s\n' "${inside[@]}" | median)" "$(printf '%s\n' "${bare_inside[@]}" | median)")" \
  "$(ratio "$(printf '%s\n' "${mapped[@]}" | median)" "$(printf '%s\n' "${bare_mapped[@]}" | median)")"
