#!/usr/bin/env bash
# Plays one move with the mouse in the real program and takes it back: "Jouer", select Blue's pawn
# on (1,0), move it to (1,1), check the pawn and Blue's counter on screenshots, "Annuler", check the
# pawn is back. Every board allows that move. $1 is the program.
set -euo pipefail

# The program needs the X server that this script starts, whatever the caller's platform.
export QT_QPA_PLATFORM=xcb

program=${1:?usage: play_move.sh PROGRAM}
if [ -z "${PLAY_MOVE_IN_XVFB:-}" ]; then
  export PLAY_MOVE_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$program"
fi

work=$(mktemp -d)
"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true; [ -n "${PLAY_MOVE_KEEP:-}" ] && cp -r "$work" "$PLAY_MOVE_KEEP"; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
sleep 1

# The window stands at (480,168), 960 x 672, with a 6-pixel frame: the board area is 948 x 660 at (486,174).
read -r S BX BY CX CY < <(awk 'BEGIN {
  w = 948; h = 660; s = w / 27; if (s > h / 18) s = h / 18
  printf "%.6f %.6f %.6f %d %d\n", s, (w - 26 * s) / 2, (h - 17.32 * s) / 2, 486, 174 }')

# The screen pixel of a point of the board: the centre of cell (x, y) plus (dx, dy) in units of S.
cell() {
  awk -v x="$1" -v y="$2" -v dx="${3:-0}" -v dy="${4:-0}" -v s="$S" -v bx="$BX" -v by="$BY" -v cx="$CX" -v cy="$CY" \
    'BEGIN { px = ((x + y) * 3 - 1) * s / 2 + bx + dx * s; py = (10 - x + y) * s * 0.866 + by + dy * s;
             printf "%d %d\n", cx + px + 0.5, cy + py + 0.5 }'
}
# A control's centre from its reference rectangle in the 700 x 480 layout.
control() {
  awk -v l="$1" -v t="$2" -v w="$3" -v h="$4" -v cx="$CX" -v cy="$CY" \
    'BEGIN { printf "%d %d\n", cx + (l + w / 2) * 948 / 700, cy + (t + h / 2) * 660 / 480 }'
}

# Moves the pointer in small steps from where it is, so that hover events arrive on the way.
glide_to() {
  local tx=$1 ty=$2 x y
  eval "$(xdotool getmouselocation --shell)"
  x=$X; y=$Y
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((x + (tx - x) * i / 8)) $((y + (ty - y) * i / 8))
    sleep 0.03
  done
}
click_at() { glide_to "$1" "$2"; sleep 0.2; xdotool click 1; sleep 1; }

shot() { import -window root "$work/$1.png"; }
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:; }
is_blue() {
  local r g b
  read -r r g b < <(pixel "$1" "$2" "$3")
  [ "$b" -gt $((r + 60)) ] && [ "$b" -gt $((g + 30)) ]
}
# Blue's counter lNbActionsB: reference 80,344 20 x 38.
counter() { convert "$work/$1.png" -crop "40x56+$((CX + 104))+$((CY + 470))" +repage "$work/$1-counter.png"; }
same_counter() { [ "$(compare -metric AE "$work/$1-counter.png" "$work/$2-counter.png" null: 2>&1 || true)" = 0 ]; }

xdotool mousemove 300 300
click_at $(control 20 34 72 25)        # "       Jouer"
click_at $(cell 1 0)                   # Blue's pawn 1 opens the game
shot selected; counter selected
is_blue selected $(cell 1 0) || fail "pawn 1 is not shown selected on (1,0)"

click_at $(cell 1 1 0 0.5)             # the lower part of (1,1): its move zone
shot moved; counter moved
is_blue moved $(cell 1 1) || fail "no blue pawn on (1,1) after the move"
is_blue moved $(cell 1 0) && fail "the pawn is still drawn on (1,0)"
same_counter selected moved && fail "Blue's counter did not change from 3"

click_at $(control 104 34 72 25)       # "Annuler"
shot undone; counter undone
is_blue undone $(cell 1 0) || fail "the pawn is not back on (1,0) after undo"
is_blue undone $(cell 1 1) && fail "the pawn is still on (1,1) after undo"
same_counter selected undone || fail "Blue's counter is not back to 3"
echo "play_move: ok"
