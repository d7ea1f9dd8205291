# The end-to-end scripts' shared session: the program in its own Xvfb screen, its window's place, the
# board's and the layout's coordinates on the screen, the pointer, screenshots and their pixels.
# A script sources it with its own arguments: `source session.bash "$@"`; its first argument is the
# program. Set E2E_KEEP to a folder to keep the screenshots of a run.

# The program needs the X server that this session starts, whatever the caller's platform.
export QT_QPA_PLATFORM=xcb

if [ "${1:-}" != --inside ]; then
  e2e_program=$(realpath "${1:?usage: $(basename "$0") PROGRAM}")
  # -noreset: an X server resets when its last client leaves, and a program or xdotool started
  # meanwhile cannot connect.
  exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" bash "$0" --inside "$e2e_program"
fi
program=$2
work=$(mktemp -d)
# A state folder of the session's own: the program resumes no game of a former run and writes none
# into the home of whoever runs the tests.
export XDG_STATE_HOME="$work/state"
"$program" >"$work/program.log" 2>&1 &
pid=$!
cleanup() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -n "${E2E_KEEP:-}" ]; then cp -r "$work" "$E2E_KEEP"; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; cat "$work/program.log" >&2; exit 1; }

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Torvella$' | head -n 1) || fail "no window"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"

# The client area lies inside the 6-pixel frame; the controls scale from their 700 x 480 design and
# the board keeps its cells' proportions inside the client area.
frame=6
CW=$((WIDTH - 2 * frame)); CH=$((HEIGHT - 2 * frame))
CX=$((X + frame)); CY=$((Y + frame))
read -r S BX BY < <(awk -v w="$CW" -v h="$CH" 'BEGIN {
  s = w / 27; if (s > h / 18) s = h / 18
  printf "%.6f %.6f %.6f\n", s, (w - 26 * s) / 2, (h - 17.32 * s) / 2 }')

# A reference point of the 700 x 480 layout, on the screen.
point() {
  awk -v x="$1" -v y="$2" -v cw="$CW" -v ch="$CH" -v cx="$CX" -v cy="$CY" \
    'BEGIN { printf "%d %d\n", cx + x * cw / 700, cy + y * ch / 480 }'
}
# A control's centre, from its reference rectangle.
control() {
  awk -v l="$1" -v t="$2" -v w="$3" -v h="$4" -v cw="$CW" -v ch="$CH" -v cx="$CX" -v cy="$CY" \
    'BEGIN { printf "%d %d\n", cx + (l + w / 2) * cw / 700, cy + (t + h / 2) * ch / 480 }'
}
# A control's rectangle as a crop geometry.
area() {
  awk -v l="$1" -v t="$2" -v w="$3" -v h="$4" -v cw="$CW" -v ch="$CH" -v cx="$CX" -v cy="$CY" \
    'BEGIN { printf "%dx%d+%d+%d\n", w * cw / 700, h * ch / 480, cx + l * cw / 700, cy + t * ch / 480 }'
}
# The screen pixel of a point of the board: the centre of cell (x, y) plus (dx, dy) in units of S.
cell() {
  awk -v x="$1" -v y="$2" -v dx="${3:-0}" -v dy="${4:-0}" -v s="$S" -v bx="$BX" -v by="$BY" -v cx="$CX" -v cy="$CY" \
    'BEGIN { px = ((x + y) * 3 - 1) * s / 2 + bx + dx * s; py = (10 - x + y) * s * 0.866 + by + dy * s;
             printf "%d %d\n", cx + px + 0.5, cy + py + 0.5 }'
}

# Moves the pointer in small steps from where it is, so that hover events arrive on the way.
glide_to() {
  local tx=$1 ty=$2 x y i
  eval "$(xdotool getmouselocation --shell)"
  x=$X; y=$Y
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((x + (tx - x) * i / 8)) $((y + (ty - y) * i / 8))
    sleep 0.03
  done
}
click_at() { glide_to "$1" "$2"; sleep 0.2; xdotool click 1; sleep 1; }

# Screenshots by name, their crops, and their pixels.
shot() { import -window root "$work/$1.png"; }
crop() { convert "$work/$1.png" -crop "$2" +repage "$work/$1-$3.png"; }
# differs a b [fuzz]: some pixel of a and b differs (by more than fuzz, a percentage, when given).
differs() { [ "$(compare -metric AE ${3:+-fuzz "$3%"} "$work/$1.png" "$work/$2.png" null: 2>&1 || true)" != 0 ]; }
pixel() { # shot x y -> "r g b", 0..255 each
  convert "$work/$1.png" -crop "1x1+$2+$3" -format '%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]\n' info:
}
# Whether the pixel shows Blue's colour: a selected blue pawn at full opacity.
is_blue() {
  local r g b
  read -r r g b < <(pixel "$1" "$2" "$3")
  [ "$b" -gt $((r + 60)) ] && [ "$b" -gt $((g + 30)) ]
}
# The deal fixes one door of (1,1), towards (1,0), and draws the others: when all six are open, no wall
# is drawn on its edges and it cannot turn.
wall_at() { # shot x y: a wall's grey among the 3 x 3 pixels round the point (the floor is beige)
  [ "$(convert "$work/$1.png" -crop "3x3+$(($2 - 1))+$(($3 - 1))" -format '%[fx:minima.r < 0.63 ? 1 : 0]' info:)" = 1 ]
}
turnable() { # shot: a wall on one of the six edges of (1,1)
  local edge
  for edge in "0 -0.866" "0 0.866" "0.75 -0.433" "0.75 0.433" "-0.75 -0.433" "-0.75 0.433"; do
    wall_at "$1" $(cell 1 1 $edge) && return 0
  done
  return 1
}
