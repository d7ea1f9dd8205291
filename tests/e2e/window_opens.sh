#!/usr/bin/env bash
# The program under Xvfb on a 1920 x 1080 screen: its window opens at (480,168) with size 960 x 672,
# and "Jouer" deals a board whose four pawns stand on their start cells.
#   window_opens.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/session.bash" "$@"

[ "$X,$Y,$WIDTH,$HEIGHT" = "480,168,960,672" ] || fail "window at $X,$Y size ${WIDTH}x$HEIGHT"

# Whether the pixel shows the side's colour over the beige cell (a faded pawn counts).
shows_side() { # side r g b
  if [ "$1" = blue ]; then [ $(($4 - $2)) -gt 10 ]; else
    local most=$2; [ "$4" -gt "$most" ] && most=$4; [ $(($3 - most)) -gt 10 ]; fi
}

cells=("1 0 blue" "0 1 blue" "9 8 green" "8 9 green")
shot before
for entry in "${cells[@]}"; do
  read -r x y side <<<"$entry"
  read -r px py < <(cell "$x" "$y")
  read -r r g b < <(pixel before "$px" "$py")
  if shows_side "$side" "$r" "$g" "$b"; then fail "a $side pawn on ($x,$y) before any game: $r $g $b"; fi
done

read -r jx jy < <(control 20 34 72 25)
xdotool mousemove "$jx" "$jy" click 1
sleep 1
shot after
for entry in "${cells[@]}"; do
  read -r x y side <<<"$entry"
  read -r px py < <(cell "$x" "$y")
  read -r r g b < <(pixel after "$px" "$py")
  shows_side "$side" "$r" "$g" "$b" || fail "no $side pawn on ($x,$y) at $px,$py: $r $g $b"
done
echo "window opens at its first bounds and deals a board"
