#!/usr/bin/env bash
# The rules panel in the real program under Xvfb: "Règles" opens it over the game, "Suivant" turns
# to another page, Escape closes it.
#   rules_panel.sh PROGRAM
set -euo pipefail

export QT_QPA_PLATFORM=xcb
if [ "${1:-}" != --inside ]; then
  program=$(realpath "${1:?usage: rules_panel.sh PROGRAM}")
  exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" --inside "$program"
fi
program=$2
work=$(mktemp -d)
"$program" >"$work/program.log" 2>&1 &
pid=$!
cleanup() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/program.log" >&2; exit 1; }

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Torvella$' | head -n 1) || fail "no window"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"

# The client area lies inside the 6-pixel frame; the controls scale from their 700 x 480 design.
frame=6
cw=$((WIDTH - 2 * frame)); ch=$((HEIGHT - 2 * frame))
cx=$((X + frame)); cy=$((Y + frame))
point() { # reference x y -> screen x y
  awk -v x="$1" -v y="$2" -v cw="$cw" -v ch="$ch" -v cx="$cx" -v cy="$cy" \
    'BEGIN { printf "%d %d\n", cx + x * cw / 700, cy + y * ch / 480 }'
}
pixel() { # image x y -> "r g b", 0..255 each
  convert "$1" -crop "1x1+$2+$3" -format '%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]\n' info:
}
# The panel's own colour, #F4F7FB, give or take the rounding of the screen.
is_panel() { [ "$1" -ge 238 ] && [ "$1" -le 250 ] && [ "$2" -ge 241 ] && [ "$2" -le 253 ] && [ "$3" -ge 245 ]; }
# The picture of the page: its place in the panel, on the screen.
picture() { # image -> checksum of the picture's pixels
  read -r px py < <(point 56 76)
  read -r qx qy < <(point 344 390)
  convert "$1" -crop "$((qx - px))x$((qy - py))+$px+$py" +repage -format '%#' info:
}

# An empty spot of the panel, right of its title: the window's background or the board until it opens.
read -r ex ey < <(point 440 48)
import -window root "$work/closed.png"
read -r r g b < <(pixel "$work/closed.png" "$ex" "$ey")
if is_panel "$r" "$g" "$b"; then fail "the panel's colour before opening: $r $g $b"; fi

read -r bx by < <(point $((20 + 36)) $((66 + 12)))
xdotool mousemove "$bx" "$by" click 1
sleep 1
import -window root "$work/page1.png"
read -r r g b < <(pixel "$work/page1.png" "$ex" "$ey")
is_panel "$r" "$g" "$b" || fail "no panel after \"Règles\": $r $g $b at $ex,$ey"

read -r nx ny < <(point $((40 + 492 + 56)) $((28 + 380 + 15)))
xdotool mousemove "$nx" "$ny" click 1
sleep 1
import -window root "$work/page2.png"
read -r r g b < <(pixel "$work/page2.png" "$ex" "$ey")
is_panel "$r" "$g" "$b" || fail "the panel closed on \"Suivant\": $r $g $b"
[ "$(picture "$work/page1.png")" != "$(picture "$work/page2.png")" ] || fail "\"Suivant\" left the same picture"

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Escape
sleep 1
import -window root "$work/after.png"
read -r r g b < <(pixel "$work/after.png" "$ex" "$ey")
if is_panel "$r" "$g" "$b"; then fail "the panel still shown after Escape: $r $g $b"; fi
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "the rules panel opens, turns its page and closes"
