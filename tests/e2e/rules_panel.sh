#!/usr/bin/env bash
# The rules panel in the real program under Xvfb: "Règles" opens it over the game, "Suivant" turns
# to another page, « Essayer » puts the page's live board in the picture's place and a click on its
# pawn opens its game, Escape closes it.
#   rules_panel.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/session.bash" "$@"

# The panel's own colour, #F4F7FB, give or take the rounding of the screen.
is_panel() { [ "$1" -ge 238 ] && [ "$1" -le 250 ] && [ "$2" -ge 241 ] && [ "$2" -le 253 ] && [ "$3" -ge 245 ]; }
# The picture of the page: its place in the panel, on the screen.
picture() { # shot -> checksum of the picture's pixels
  read -r px py < <(point 56 76)
  read -r qx qy < <(point 344 390)
  convert "$work/$1.png" -crop "$((qx - px))x$((qy - py))+$px+$py" +repage -format '%#' info:
}

# An empty spot of the panel, right of its title: the window's background or the board until it opens.
read -r ex ey < <(point 440 48)
shot closed
read -r r g b < <(pixel closed "$ex" "$ey")
if is_panel "$r" "$g" "$b"; then fail "the panel's colour before opening: $r $g $b"; fi

read -r bx by < <(control 20 66 72 25)
xdotool mousemove "$bx" "$by" click 1
sleep 1
shot page1
read -r r g b < <(pixel page1 "$ex" "$ey")
is_panel "$r" "$g" "$b" || fail "no panel after \"Règles\": $r $g $b at $ex,$ey"

read -r nx ny < <(point $((40 + 492 + 56)) $((28 + 380 + 15)))
xdotool mousemove "$nx" "$ny" click 1
sleep 1
shot page2
read -r r g b < <(pixel page2 "$ex" "$ey")
is_panel "$r" "$g" "$b" || fail "the panel closed on \"Suivant\": $r $g $b"
[ "$(picture page1)" != "$(picture page2)" ] || fail "\"Suivant\" left the same picture"

# Page 2 has a try-it board: « Essayer » at the right of the text column, the board in the picture's
# place; Blue's pawn on its start cell (1,0) is clicked, and the page's picture changes again.
read -r tx ty < <(point $((40 + 476 + 65)) $((28 + 330 + 14)))
xdotool mousemove "$tx" "$ty" click 1
sleep 1
shot board
[ "$(picture page2)" != "$(picture board)" ] || fail "\"Essayer\" left the picture"
read -r cx cy < <(point $((40 + 14 + 16)) $((28 + 46 + 91)))
xdotool mousemove "$cx" "$cy" click 1
sleep 1
shot opened
[ "$(picture board)" != "$(picture opened)" ] || fail "a click on the try-it board's pawn changed nothing"

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Escape
sleep 1
shot after
read -r r g b < <(pixel after "$ex" "$ey")
if is_panel "$r" "$g" "$b"; then fail "the panel still shown after Escape: $r $g $b"; fi
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "the rules panel opens, turns its page and closes"
