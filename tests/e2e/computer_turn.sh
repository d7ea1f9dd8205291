#!/usr/bin/env bash
# Plays the computer in the real program: "Ordinateur facile" picked in cbOpponent with the mouse and
# the keys, "Jouer", three actions as Blue (turn (1,1) left and back with pawn 1, then left with pawn 2,
# which every board allows), then Green's turn played by the computer on screen, and the hand back.
#   computer_turn.sh PROGRAM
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
cleanup() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "${COMPUTER_TURN_KEEP:-}" ] && cp -r "$work" "$COMPUTER_TURN_KEEP"
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/program.log" >&2; exit 1; }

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
# A control's centre, or its rectangle as a crop geometry, from its reference place in 700 x 480.
control() {
  awk -v l="$1" -v t="$2" -v w="$3" -v h="$4" -v cx="$CX" -v cy="$CY" \
    'BEGIN { printf "%d %d\n", cx + (l + w / 2) * 948 / 700, cy + (t + h / 2) * 660 / 480 }'
}
area() {
  awk -v l="$1" -v t="$2" -v w="$3" -v h="$4" -v cx="$CX" -v cy="$CY" \
    'BEGIN { printf "%dx%d+%d+%d\n", w * 948 / 700, h * 660 / 480, cx + l * 948 / 700, cy + t * 660 / 480 }'
}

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
crop() { convert "$work/$1.png" -crop "$2" +repage "$work/$1-$3.png"; }
differs() { [ "$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" != 0 ]; }
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]" info:; }
is_blue() {
  local r g b
  read -r r g b < <(pixel "$1" "$2" "$3")
  [ "$b" -gt $((r + 60)) ] && [ "$b" -gt $((g + 30)) ]
}

COMBO=$(area 560 62 110 19)
COUNTER_B=$(area 80 344 20 38)
COUNTER_G=$(area 608 344 20 38)
# Green's corner of the board, where its first actions happen: the right tip and the cells round it.
read -r gx gy < <(cell 8 8 -1.5 -1.5)
GREEN_CORNER="$(awk -v s="$S" 'BEGIN { printf "%dx%d", 6 * s, 4.2 * s }')+$gx+$gy"

xdotool mousemove 300 300
shot start; crop start "$COMBO" combo

# The option, with the mouse and the keys: a click opens the list, Down and Return choose.
click_at $(control 560 62 110 19)
xdotool key Down
sleep 0.3
xdotool key Return
sleep 0.5
shot chosen; crop chosen "$COMBO" combo
differs start-combo chosen-combo || fail "cbOpponent still shows its first item"

click_at $(control 20 34 72 25)        # "       Jouer"
click_at $(cell 1 0)                   # Blue's pawn 1 opens the game
shot selected; crop selected "$COUNTER_B" counter; crop selected "$COUNTER_G" green; crop selected "$GREEN_CORNER" corner
is_blue selected $(cell 1 0) || fail "pawn 1 is not shown selected on (1,0)"

click_at $(cell 1 1 -0.5 -0.43)        # turn (1,1) left
click_at $(cell 1 1 0.5 -0.43)         # and back to the right
click_at $(cell 1 1 -0.5 -0.43)        # pawn 2, chosen by the game, turns it left: Blue's 3 actions are spent
shot blue-done; crop blue-done "$COUNTER_B" counter
differs selected-counter blue-done-counter || fail "Blue's counter did not change from 3"

# The computer takes Green's turn by itself: Green's counter appears and its corner changes on screen.
seen_counter=""
for i in $(seq 1 40); do
  sleep 0.25
  shot during; crop during "$COUNTER_G" green
  if differs selected-green during-green; then seen_counter=yes; break; fi
done
[ -n "$seen_counter" ] || fail "the computer's counter never showed"

# Its turn ends when the board stays still; then Green's corner shows what it did.
previous=""
for i in $(seq 1 30); do
  sleep 1
  shot after; crop after "$GREEN_CORNER" corner
  if [ -n "$previous" ] && ! differs previous-corner after-corner; then break; fi
  cp "$work/after-corner.png" "$work/previous-corner.png"
  previous=yes
done
differs selected-corner after-corner || fail "nothing changed in Green's corner: the computer did not play"

# The hand comes back: the person takes Blue's next turn by clicking pawn 1, which shows 3 actions.
click_at $(cell 1 0)
shot back; crop back "$COUNTER_B" counter
is_blue back $(cell 1 0) || fail "pawn 1 is not shown selected after the computer's turn"
differs selected-counter back-counter && fail "Blue's counter does not show 3 for its second turn"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "computer_turn: ok"
