#!/usr/bin/env bash
# Plays the computer in the real program: "Ordinateur facile" picked in cbOpponent with the mouse and
# the keys, "Jouer", three actions as Blue (turn (1,1) left and back with pawn 1, then left with pawn 2),
# then Green's turn played by the computer on screen, and the hand back.
#   computer_turn.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/session.bash" "$@"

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
# "Jouer" deals again until (1,1) can turn (before the first action, without a question).
deals=1
shot dealt
until turnable dealt; do
  [ "$deals" -lt 6 ] || fail "six deals in a row gave (1,1) all six doors"
  click_at $(control 20 34 72 25)
  deals=$((deals + 1))
  shot dealt
done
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
