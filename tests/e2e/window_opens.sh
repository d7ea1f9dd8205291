#!/usr/bin/env bash
# The program under Xvfb on a 1920 x 1080 screen: its window opens at (480,168) with size 960 x 672,
# and "Jouer" deals a board whose four pawns stand on their start cells.
#   window_opens.sh PROGRAM
set -euo pipefail

# The program needs the X server that this script starts, whatever the caller's platform.
export QT_QPA_PLATFORM=xcb

if [ "${1:-}" != --inside ]; then
  program=$(realpath "$1")
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" --inside "$program"
fi
program=$2
work=$(mktemp -d)
"$program" >"$work/program.log" 2>&1 &
pid=$!
cleanup() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/program.log" >&2; exit 1; }

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Torvella$' | head -n 1) || fail "no window"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y,$WIDTH,$HEIGHT" = "480,168,960,672" ] || fail "window at $X,$Y size ${WIDTH}x$HEIGHT"

# The client area lies inside the 6-pixel frame; the controls scale from their 700 x 480 design.
frame=6
cw=$((WIDTH - 2 * frame)); ch=$((HEIGHT - 2 * frame))
cx=$((X + frame)); cy=$((Y + frame))
point() { # reference x y -> screen x y
  awk -v x="$1" -v y="$2" -v cw="$cw" -v ch="$ch" -v cx="$cx" -v cy="$cy" \
    'BEGIN { printf "%d %d\n", cx + x * cw / 700, cy + y * ch / 480 }'
}
# The centre of cell (x, y) on the screen, from the board's geometry.
cell_centre() {
  awk -v x="$1" -v y="$2" -v w="$cw" -v h="$ch" -v cx="$cx" -v cy="$cy" 'BEGIN {
    s = w / 27; if (s > h / 18) s = h / 18
    bx = (w - 26 * s) / 2; by = (h - 17.32 * s) / 2
    printf "%d %d\n", cx + ((x + y) * 3 - 1) * s / 2 + bx + 0.5, cy + (10 - x + y) * s * 0.866 + by + 0.5 }'
}
pixel() { # image x y -> "r g b", 0..255 each
  convert "$1" -crop "1x1+$2+$3" -format '%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]\n' info:
}
# Whether the pixel shows the side's colour over the beige cell (a faded pawn counts).
shows_side() { # side r g b
  if [ "$1" = blue ]; then [ $(($4 - $2)) -gt 10 ]; else
    local most=$2; [ "$4" -gt "$most" ] && most=$4; [ $(($3 - most)) -gt 10 ]; fi
}

cells=("1 0 blue" "0 1 blue" "9 8 green" "8 9 green")
import -window root "$work/before.png"
for entry in "${cells[@]}"; do
  read -r x y side <<<"$entry"
  read -r px py < <(cell_centre "$x" "$y")
  read -r r g b < <(pixel "$work/before.png" "$px" "$py")
  if shows_side "$side" "$r" "$g" "$b"; then fail "a $side pawn on ($x,$y) before any game: $r $g $b"; fi
done

read -r jx jy < <(point $((20 + 36)) $((34 + 12)))
xdotool mousemove "$jx" "$jy" click 1
sleep 1
import -window root "$work/after.png"
for entry in "${cells[@]}"; do
  read -r x y side <<<"$entry"
  read -r px py < <(cell_centre "$x" "$y")
  read -r r g b < <(pixel "$work/after.png" "$px" "$py")
  shows_side "$side" "$r" "$g" "$b" || fail "no $side pawn on ($x,$y) at $px,$py: $r $g $b"
done
echo "window opens at its first bounds and deals a board"
