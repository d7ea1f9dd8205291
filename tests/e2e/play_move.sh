#!/usr/bin/env bash
# Plays one move with the mouse in the real program and takes it back: "Jouer", select Blue's pawn
# on (1,0), move it to (1,1), check the pawn and Blue's counter on screenshots, "Annuler", check the
# pawn is back. Every board allows that move. $1 is the program.
set -euo pipefail
source "$(dirname "$0")/session.bash" "$@"

COUNTER_B=$(area 80 344 20 38) # Blue's counter lNbActionsB

xdotool mousemove 300 300
click_at $(control 20 34 72 25)        # "       Jouer"
click_at $(cell 1 0)                   # Blue's pawn 1 opens the game
shot selected; crop selected "$COUNTER_B" counter
is_blue selected $(cell 1 0) || fail "pawn 1 is not shown selected on (1,0)"

click_at $(cell 1 1 0 0.5)             # the lower part of (1,1): its move zone
shot moved; crop moved "$COUNTER_B" counter
is_blue moved $(cell 1 1) || fail "no blue pawn on (1,1) after the move"
is_blue moved $(cell 1 0) && fail "the pawn is still drawn on (1,0)"
differs selected-counter moved-counter || fail "Blue's counter did not change from 3"

click_at $(control 104 34 72 25)       # "Annuler"
shot undone; crop undone "$COUNTER_B" counter
is_blue undone $(cell 1 0) || fail "the pawn is not back on (1,0) after undo"
is_blue undone $(cell 1 1) && fail "the pawn is still on (1,1) after undo"
differs selected-counter undone-counter && fail "Blue's counter is not back to 3"
echo "play_move: ok"
