#!/usr/bin/env bash
# The keys of the two panels in the real program under Xvfb, where the X keyboard offers Shift+F1 also
# as F1: Shift+F1 shows « À propos » (not the rules), Escape closes it, and F1 still opens the rules.
#   about_keys.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/session.bash" "$@"

# The rules panel's own colour, #F4F7FB, give or take the rounding of the screen.
is_panel() { [ "$1" -ge 238 ] && [ "$1" -le 250 ] && [ "$2" -ge 241 ] && [ "$2" -le 253 ] && [ "$3" -ge 245 ]; }
# A spot right of the rules panel's title, outside the about panel.
read -r ex ey < <(point 440 48)
# The about panel's middle, which shows the game's name and picture over the board.
ABOUT=$(area 214 140 272 200)

xdotool windowfocus --sync "$window" 2>/dev/null || true
shot before; crop before "$ABOUT" middle

xdotool key shift+F1
sleep 1
shot about; crop about "$ABOUT" middle
differs before-middle about-middle || fail "Shift+F1 showed no « À propos »"
read -r r g b < <(pixel about "$ex" "$ey")
if is_panel "$r" "$g" "$b"; then fail "Shift+F1 opened the rules: $r $g $b at $ex,$ey"; fi

xdotool key Escape
sleep 1
shot closed; crop closed "$ABOUT" middle
differs before-middle closed-middle 5 && fail "« À propos » still shown after Escape"

xdotool key F1
sleep 1
shot rules
read -r r g b < <(pixel rules "$ex" "$ey")
is_panel "$r" "$g" "$b" || fail "no rules panel after F1: $r $g $b at $ex,$ey"
xdotool key Escape
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "Shift+F1 shows « À propos », F1 the rules"
