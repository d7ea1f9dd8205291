#!/usr/bin/env bash
# « Abandonner la partie ? » in the real program under Xvfb, asked by Ctrl+N and answered with Enter
# while the pointer waits outside the window: the new board takes the pointer as before, Blue's pawn
# on (1,0) is selected by a click. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/session.bash" "$@"

COUNTER_B=$(area 80 344 20 38) # Blue's counter lNbActionsB

xdotool windowfocus --sync "$window" 2>/dev/null || true
click_at $(control 20 34 72 25)        # "       Jouer"
click_at $(cell 1 0)                   # Blue's pawn 1 opens the game
shot opened
is_blue opened $(cell 1 0) || fail "pawn 1 is not shown selected on (1,0)"

xdotool mousemove 5 5                  # the pointer leaves the window
sleep 0.3
xdotool key ctrl+n                     # « Jouer »: the game is under way, the question comes
sleep 1.5
xdotool key Return                     # « Oui »
sleep 1
shot dealt; crop dealt "$COUNTER_B" counter
is_blue dealt $(cell 1 0) && fail "the new board still shows pawn 1 selected"

click_at $(cell 1 0)
shot again; crop again "$COUNTER_B" counter
is_blue again $(cell 1 0) || fail "a click on pawn 1 of the new board selected nothing"
differs dealt-counter again-counter || fail "Blue's counter did not show its 3 actions"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "abandon_question: ok"
