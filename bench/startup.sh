#!/usr/bin/env bash
# Start-up of the real program in an X server: time to its first paint and resident memory after.
#   bench/startup.sh PROGRAM [RUNS]   (starts its own Xvfb unless TORVELLA_BENCH_IN_X is set)
# Times: from launching the program to its exit right after its first paint (TORVELLA_STARTUP_PROBE),
# and from launching it to its window being mapped (xdotool search --onlyvisible, polled every 5 ms:
# search --sync itself only looks every half second).
set -euo pipefail
program=$(realpath "${1:?usage: startup.sh PROGRAM [RUNS]}")
runs=${2:-7}

if [ -z "${TORVELLA_BENCH_IN_X:-}" ]; then
  exec env TORVELLA_BENCH_IN_X=1 xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$program" "$runs"
fi

# A child that has ended stays a zombie until waited for, which kill -0 still finds.
alive() { [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status"; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
report() { # name, values...
  local name=$1; shift
  printf '%-34s median %5s ms   min %5s   max %5s   (%s)\n' "$name" \
    "$(printf '%s\n' "$@" | median)" "$(printf '%s\n' "$@" | sort -n | head -1)" \
    "$(printf '%s\n' "$@" | sort -n | tail -1)" "$*"
}

# One warm-up run so that the first figure does not include filling the disk cache.
TORVELLA_STARTUP_PROBE=1 "$program" >/dev/null 2>&1 || true

paint=() inside=()
for _ in $(seq "$runs"); do
  start=$(now_ms)
  line=$(TORVELLA_STARTUP_PROBE=1 "$program" 2>/dev/null | grep -m1 'first paint after' || true)
  end=$(now_ms)
  [ -n "$line" ] || { echo "the program printed no first paint" >&2; exit 1; }
  paint+=($((end - start)))
  inside+=("$(echo "$line" | awk '{ print $4 }')")
done

mapped=() rss=()
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for _ in $(seq "$runs"); do
  start=$(now_ms)
  "$program" >"$log" 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if ! alive "$pid"; then
      echo "the program ended before its window was mapped:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.005
  done
  mapped+=($(( $(now_ms) - start )))
  sleep 1
  if ! alive "$pid"; then
    echo "the program ended on its own after start-up:" >&2
    cat "$log" >&2
    exit 1
  fi
  rss+=($(( $(ps -o rss= -p "$pid") / 1024 )))
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done

echo "start-up of $program, $runs runs each"
report "launch to first paint and exit" "${paint[@]}"
report "  of which, inside the process" "${inside[@]}"
report "launch to window mapped" "${mapped[@]}"
printf '%-34s median %5s MiB (%s)\n' "resident memory 1 s after start" "$(printf '%s\n' "${rss[@]}" | median)" "${rss[*]}"
