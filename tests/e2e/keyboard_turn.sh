#!/usr/bin/env bash
# A whole turn played with keys only in the real program, then the same turn with the mouse. "A" turns
# the animations off, Ctrl+N deals (again until (1,1) can turn), Tab brings the focus ring onto Blue's
# pawn 1 and Space opens with it; pawn 1 turns (1,1) left (L), pawn 2 turns it back (R) and pawn 1
# moves into it (Enter), every pawn and cell reached with Tab. Ctrl+Z three times takes the turn back,
# the mouse plays it again, and the window shows exactly what it showed after the keys.
#   keyboard_turn.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/session.bash" "$@"

CLIENT="${CW}x${CH}+${CX}+${CY}"
CHECK=$(area 560 40 110 19) # "Avec animations"
COUNTER_B=$(area 80 344 20 38)

key() { xdotool key "$1"; sleep "${2:-0.3}"; }
# The focus ring's yellow on the lower side of its band round cell (x, y).
ring_on() { # shot x y
  local r g b
  read -r r g b < <(pixel "$1" $(cell "$2" "$3" 0 0.693))
  [ "$r" -gt 200 ] && [ "$g" -gt 150 ] && [ "$b" -lt 80 ]
}
# Shoots until the ring shows on cell (x, y), for up to a second and a half.
shot_ring() { # shot x y
  local i
  for i in 1 2 3 4 5 6; do
    shot "$1"
    if ring_on "$1" "$2" "$3"; then return 0; fi
    sleep 0.25
  done
  return 1
}
tab_to() { # x y: Tab until the ring stands on the cell (at most eight targets, twice round)
  local i
  for i in $(seq 1 16); do
    key Tab 0.2
    shot ring
    if ring_on ring "$1" "$2"; then return 0; fi
  done
  fail "Tab never brought the ring onto ($1,$2)"
}

# Keys only: the pointer rests outside the window, which has the keyboard's focus.
xdotool mousemove 5 5
xdotool windowfocus --sync "$window"
sleep 0.3

shot start; crop start "$CHECK" check
key a
shot plain; crop plain "$CHECK" check
differs start-check plain-check || fail "A left \"Avec animations\" as it was"

key ctrl+n 1
shot dealt
deals=1
until turnable dealt; do
  [ "$deals" -lt 6 ] || fail "six deals in a row gave (1,1) all six doors"
  key ctrl+n 1
  deals=$((deals + 1))
  shot dealt
done
if ring_on dealt 1 0; then fail "a ring on the board before any of its keys"; fi

key Tab
shot_ring first 1 0 || fail "Tab did not bring the ring onto Blue's pawn 1"
key space
shot opened; crop opened "$COUNTER_B" counter
is_blue opened $(cell 1 0) || fail "Space did not select pawn 1"
tab_to 1 1; key l
tab_to 0 1; key space
tab_to 1 1; key r
tab_to 1 0; key space
tab_to 1 1; key Return
shot_ring keys 9 8 || fail "the ring did not go to Green's pawn once Blue's turn was over"
crop keys "$CLIENT" client; crop keys "$COUNTER_B" counter
differs opened-counter keys-counter || fail "Blue's counter did not change from 3"

# Taken back with the keys: Blue's counter shows 3 again.
for i in 1 2 3; do key ctrl+z 0.5; done
shot undone; crop undone "$COUNTER_B" counter
differs opened-counter undone-counter && fail "Ctrl+Z did not take the whole turn back"

# The same turn with the mouse, the pointer taken out of the window again, the ring shown by Tab.
click_at $(cell 1 0)            # pawn 1, selected already: nothing changes
click_at $(cell 1 1 -0.5 -0.43) # turn (1,1) left
click_at $(cell 0 1)            # pawn 2
click_at $(cell 1 1 0.5 -0.43)  # turn it right
click_at $(cell 1 0)            # pawn 1
click_at $(cell 1 1 0 0.5)      # move into (1,1)
glide_to 5 5
sleep 0.5
key Tab
shot_ring mouse 9 8 || fail "Tab did not bring the ring back after the mouse"
crop mouse "$CLIENT" client
# Where the ring stood, the board was painted again in other pieces: a shade of rounding apart.
differs keys-client mouse-client 2 && fail "the turn played with the mouse does not show as the one played with the keys"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "keyboard_turn: ok"
