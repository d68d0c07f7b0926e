#!/usr/bin/env bash
# End-to-end run of the real Huekeeper and Hueland under Xvfb, driven by xdotool like a parent:
# Ctrl+N with a title, a closed square drawn with the marker, a test fill inside it (checked on
# screen), Wash (the fill is gone), Save into the catalog folder, Yes to the catalog question and
# OK in the catalog editor, which puts the page first. The page file and the catalog list are
# checked on disk. Then Hueland starts with its start screen off, shows the new page first and
# fills the square: inside becomes colour, outside stays white.
# Last, Hueland's start screen: its grown-ups button starts Huekeeper.
#
# Usage: huekeeper_e2e.sh <program folder> [screenshot folder]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail

progdir=$(cd "${1:?usage: huekeeper_e2e.sh <program folder> [screenshot folder]}" && pwd)
shots=${2:-}

for tool in xvfb-run xdotool convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (needs xvfb, xdotool and imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/huekeeper-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/home"
# The programs are copied (they find their data beside their real path); the data folders are
# linked, except the catalog folder, which this run writes into.
for f in "$progdir"/*; do
  name=$(basename "$f")
  if [[ "$name" == catalog ]]; then cp -r "$f" "$work/prog/"
  elif [[ -d "$f" ]]; then ln -s "$f" "$work/prog/$name"
  else cp "$f" "$work/prog/$name"; fi
done
# One page in the catalog before the run; the catalog editor puts the new page before it.
printf '[Catalog]\r\ncat.wbx=\r\n' >"$work/prog/catalog.ini"
# Hueland without its start screen, in a window the size of the theme.
sed -i -e 's/^ShowSplash=.*/ShowSplash=0/' -e 's/^HideTaskbar=.*/HideTaskbar=0/' \
  "$work/prog/settings.ini"

cat >"$work/session.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
work=$1
shots=$2
theme="$work/prog/themes/Sunny/1366x768/theme.ini"

shot() { import -window root "$work/$1.png"; [[ -z "$shots" ]] || cp "$work/$1.png" "$shots/"; }
pixel() { convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
fail() { echo "FAIL: $*"; exit 1; }
expect() { [[ "$2" == "$3" ]] || fail "$1: got $2, wanted $3"; }
wait_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1; }
stroke() {  # stroke x0 y0 x1 y1 ...: mouse down at the first point, through the others, up
  xdotool mousemove --sync "$1" "$2" mousedown 1
  shift 2
  while (($#)); do
    xdotool mousemove --sync "$1" "$2"
    sleep 0.05
    shift 2
  done
  xdotool mouseup 1
  sleep 0.3
}
click() { xdotool mousemove --sync "$1" "$2" click 1; sleep 0.4; }
# "w h x y" of the pixels of one colour in the tool bar strip of a screenshot.
colour_box() {
  local box
  box=$(convert "$work/$1.png" -crop 1366x44+0+16 +repage -fill black +opaque "rgb($2)" \
    -format '%@' info:)
  echo "${box//[x+]/ }" | awk '{ print $1, $2, $3, $4 + 16 }'
}
# Whether a black line passes within two pixels left or right of a point.
line_near() {
  local i
  for i in -2 -1 0 1 2; do
    [[ "$(pixel "$1" $(($2 + i)) "$3")" == "0,0,0" ]] && return 0
  done
  return 1
}

# --- Huekeeper ---------------------------------------------------------------------------
"$work/prog/Huekeeper" &
keeper=$!
win=$(wait_window 'Coloring Book: Parent tools')
xdotool windowfocus "$win"
sleep 1
xdotool key ctrl+n
wait_window '^Properties$' >/dev/null
sleep 0.5
xdotool type --delay 30 'Sun square'
xdotool key Return
sleep 1
shot keeper-new
# The canvas is the white area below the tool bar: "WxH+X+Y".
canvas=$(convert "$work/keeper-new.png" -crop 1366x640+0+80 +repage -fill black +opaque white \
  -format '%@' info:)
read -r cw ch cx cy <<<"${canvas//[x+]/ }"
cy=$((cy + 80))
[[ $cw -ge 600 && $ch -ge 400 ]] || fail "no canvas of the new page on screen (${cw}x${ch})"
mx=$((cx + cw / 2)) my=$((cy + ch / 2))
# A closed square of 200 pixels around the middle, drawn with the marker.
stroke $((mx - 100)) $((my - 100)) $((mx + 100)) $((my - 100)) $((mx + 100)) $((my + 100)) \
  $((mx - 100)) $((my + 100)) $((mx - 100)) $((my - 100))
# The fill tool (its icon's purple drop is the first purple of the tool bar) and the test fill
# inside the square (purple).
read -r _ _ fx fy < <(colour_box keeper-new '128,0,128')
click $((fx + 4)) $((fy + 2))
click "$mx" "$my"
shot keeper-filled
expect "test fill inside" "$(pixel keeper-filled "$mx" "$my")" "128,0,128"
expect "outside the square" "$(pixel keeper-filled $((mx + 150)) "$my")" "255,255,255"
# Wash (the light blue drop).
read -r ww wh wx wy < <(colour_box keeper-new '129,212,250')
click $((wx + ww / 2)) $((wy + wh / 2))
shot keeper-washed
expect "washed" "$(pixel keeper-washed "$mx" "$my")" "255,255,255"
line_near keeper-washed $((mx - 100)) "$my" || fail "the line went with the wash"
# Save into the catalog folder (the save dialog starts there) and Yes to the catalog question.
xdotool key ctrl+s
wait_window 'Save Hueland Coloring Page' >/dev/null
sleep 0.5
xdotool type --delay 30 'sun.wbx'
xdotool key Return
sleep 1
shot keeper-question
xdotool key Return
# The catalog editor opens with the new page at the top of the catalog; OK stores it.
wait_window 'Coloring Book: Catalog' >/dev/null || fail "the catalog editor did not open"
sleep 1
shot keeper-catalog
xdotool key Return
sleep 1
shot keeper-saved
[[ -f "$work/prog/catalog/sun.wbx" ]] || fail "the page was not saved into the catalog folder"
first=$(awk -F= '/^\[Catalog\]/ { on = 1; next } on && NF { sub(/\r$/, "", $1); print $1; exit }' \
  "$work/prog/catalog.ini")
[[ "$first" == sun.wbx ]] || fail "the new page is not first in the catalog (first: $first)"
kill "$keeper"
wait "$keeper" 2>/dev/null || true

# --- Hueland ------------------------------------------------------------------------------
"$work/prog/Hueland" &
land=$!
win=$(wait_window 'Hueland')
xdotool windowfocus "$win"
sleep 2
eval "$(xdotool getwindowgeometry --shell "$win")"
read -r px py pw ph < <(awk -v sec="[frmPaintPage]" -F= '
    { sub(/\r$/, "") } $0 == sec { on = 1; next } /^\[/ { on = 0 }
    on && $1 == "x" { x = $2 } on && $1 == "y" { y = $2 } on && $1 == "w" { w = $2 }
    on && $1 == "h" { h = $2 } END { print x + 0, y + 0, w + 0, h + 0 }' "$theme")
ox=$((X + (WIDTH - 1366) / 2)) oy=$((Y + (HEIGHT - 768) / 2))
# The 700 x 500 page is centred in the page area; the square lies around its middle.
qx=$((ox + px + (pw - 700) / 2 + mx - cx)) qy=$((oy + py + (ph - 500) / 2 + my - cy))
# The new page is the first of the catalog, so Hueland shows it at once.
sleep 1
shot land-page
line_near land-page $((qx - 100)) "$qy" || fail "the square is not on Hueland's page"
click "$qx" "$qy"
sleep 0.5
shot land-filled
inside=$(pixel land-filled "$qx" "$qy")
[[ "$inside" != "255,255,255" && "$inside" != "0,0,0" ]] || fail "Hueland did not fill the square ($inside)"
expect "outside the square in Hueland" "$(pixel land-filled $((qx + 150)) "$qy")" "255,255,255"
kill "$land"
wait "$land" 2>/dev/null || true

# --- Hueland's start screen starts Huekeeper ------------------------------------------------
sed -i 's/^ShowSplash=.*/ShowSplash=1/' "$work/prog/settings.ini"
"$work/prog/Hueland" &
land=$!
win=$(wait_window 'Hueland')
sleep 2
eval "$(xdotool getwindowgeometry --shell "$win")"
read -r bx by < <(awk -v sec="[frmWBSplashParent]" -F= '
    { sub(/\r$/, "") } $0 == sec { on = 1; next } /^\[/ { on = 0 }
    on && $1 == "x" { x = $2 } on && $1 == "y" { y = $2 } END { print x + 0, y + 0 }' "$theme")
# The start screen is a window of its own size; its buttons are placed from its corner.
click $((X + bx + 30)) $((Y + by + 30))
wait_window 'Coloring Book: Parent tools' >/dev/null || fail "the grown-ups button did not start Huekeeper"
shot splash-parent
kill "$(xdotool search --name 'Coloring Book: Parent tools' getwindowpid)" 2>/dev/null || true
kill "$land" 2>/dev/null || true
echo "PASS: Huekeeper end-to-end"
EOF
chmod +x "$work/session.sh"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1366x768x24" "$work/session.sh" "$work" "$shots"
