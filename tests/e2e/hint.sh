#!/usr/bin/env bash
# « Indice » in the real program: "Jouer", Blue opens with its pawn on (1,0), the key H shows a hint
# on the board for a moment and plays nothing; Blue's counter stays at 3 and the board comes back as
# it was. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/session.bash" "$@"

# The pawns' squares are painted again around the hint: a pixel of the background may round otherwise.
near() { [ "$(compare -metric AE -fuzz 4% "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" = 0 ]; }

HINT=$(area 104 66 72 25)              # « Indice »
BOARD=$(area 0 100 700 240)            # the board below the buttons, above the counters
COUNTER_B=$(area 80 344 20 38)

xdotool mousemove 300 300
click_at $(control 20 34 72 25)        # "       Jouer"
shot fresh; crop fresh "$HINT" button
click_at $(cell 1 0)                   # Blue opens
glide_to $(point 690 470)              # away from the board's cells
sleep 0.5
shot before; crop before "$BOARD" board; crop before "$HINT" button; crop before "$COUNTER_B" counter
differs fresh-button before-button || fail "« Indice » did not show enabled once Blue opened"
xdotool key h
# The search runs on its own thread: the hint shows once it is done, then stays about 1.5 s.
shown=no
for i in $(seq 1 20); do
  sleep 0.25
  shot hint; crop hint "$BOARD" board
  if ! near before-board hint-board; then shown=yes; break; fi
done
[ "$shown" = yes ] || fail "the hint showed nothing on the board"
crop hint "$COUNTER_B" counter
differs before-counter hint-counter && fail "the hint played an action"
back=no
for i in $(seq 1 20); do
  sleep 0.25
  shot after; crop after "$BOARD" board
  if near before-board after-board; then back=yes; break; fi
done
[ "$back" = yes ] || fail "the board did not come back as it was after the hint"
echo "hint: ok"
