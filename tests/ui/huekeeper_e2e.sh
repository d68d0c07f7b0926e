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
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

progdir=$(cd "${1:?usage: huekeeper_e2e.sh <program folder> [screenshot folder]}" && pwd)
shots=${2:-}

need_tools xvfb-run xdotool convert import
make_work huekeeper-e2e
# The catalog folder is copied: this run saves a page into it.
copy_program "$progdir" "$work/prog" catalog
# One page in the catalog before the run; the catalog editor puts the new page before it.
printf '[Catalog]\r\ncat.wbx=\r\n' >"$work/prog/catalog.ini"
# Hueland without its start screen, in a window the size of the theme.
sed -i -e 's/^ShowSplash=.*/ShowSplash=0/' -e 's/^HideTaskbar=.*/HideTaskbar=0/' \
  "$work/prog/settings.ini"

cat >"$work/session.sh" <<'EOF'
source "$E2E_LIB"
work=$1 shots=$2
theme="$work/prog/themes/Sunny/1366x768/theme.ini"

# "w h x y" of the pixels of one colour in the tool bar strip of a screenshot.
colour_box() {
  local box
  box=$(convert "$work/shots/$1.png" -crop 1366x44+0+16 +repage -fill black +opaque "rgb($2)" \
    -format '%@' info:)
  echo "${box//[x+]/ }" | awk '{ print $1, $2, $3, $4 + 16 }'
}
# Whether a black line passes within two pixels left or right of a point.
line_near() {
  local i
  for i in -2 -1 0 1 2; do
    [[ "$(shot_pixel "$1" $(($2 + i)) "$3")" == "0,0,0" ]] && return 0
  done
  return 1
}

# --- Huekeeper ---------------------------------------------------------------------------
start Huekeeper 'Coloring Book: Parent tools'
keeper=$pid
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
canvas=$(convert "$work/shots/keeper-new.png" -crop 1366x640+0+80 +repage -fill black \
  +opaque white -format '%@' info:)
read -r cw ch cx cy <<<"${canvas//[x+]/ }"
cy=$((cy + 80))
[[ $cw -ge 600 && $ch -ge 400 ]] || fail "no canvas of the new page on screen (${cw}x${ch})"
mx=$((cx + cw / 2)) my=$((cy + ch / 2))
# A closed square of 200 pixels around the middle, drawn with the marker.
drag $((mx - 100)) $((my - 100)) $((mx + 100)) $((my - 100)) $((mx + 100)) $((my + 100)) \
  $((mx - 100)) $((my + 100)) $((mx - 100)) $((my - 100))
# The fill tool (its icon's purple drop is the first purple of the tool bar) and the test fill
# inside the square (purple).
read -r _ _ fx fy < <(colour_box keeper-new '128,0,128')
click $((fx + 4)) $((fy + 2))
click "$mx" "$my"
shot keeper-filled
expect "test fill inside" "$(shot_pixel keeper-filled "$mx" "$my")" "128,0,128"
expect "outside the square" "$(shot_pixel keeper-filled $((mx + 150)) "$my")" "255,255,255"
# Wash (the light blue drop).
read -r ww wh wx wy < <(colour_box keeper-new '129,212,250')
click $((wx + ww / 2)) $((wy + wh / 2))
shot keeper-washed
expect "washed" "$(shot_pixel keeper-washed "$mx" "$my")" "255,255,255"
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
saved_first_in_catalog sun.wbx
stop "$keeper"

# --- Hueland ------------------------------------------------------------------------------
start Hueland Hueland
land=$pid
xdotool windowfocus "$win"
sleep 2
find_origin 1366 768 "$win"
# The 700 x 500 page is centred in the page area; the square lies around its middle: (tx, ty) in
# the theme, (sx, sy) on screen.
read -r tx ty < <(page_point $((mx - cx)) $((my - cy)))
sx=$((ox + tx)) sy=$((oy + ty))
# The new page is the first of the catalog, so Hueland shows it at once.
sleep 1
shot land-page
line_near land-page $((sx - 100)) "$sy" || fail "the square is not on Hueland's page"
click "$tx" "$ty"
sleep 0.5
shot land-filled
inside=$(shot_pixel land-filled "$sx" "$sy")
[[ "$inside" != "255,255,255" && "$inside" != "0,0,0" ]] || fail "Hueland did not fill the square ($inside)"
expect "outside the square in Hueland" "$(shot_pixel land-filled $((sx + 150)) "$sy")" "255,255,255"
stop "$land"

# --- Hueland's start screen starts Huekeeper ------------------------------------------------
sed -i 's/^ShowSplash=.*/ShowSplash=1/' "$work/prog/settings.ini"
start Hueland Hueland
sleep 2
# The start screen is a window of its own size; its buttons are placed from its corner.
eval "$(xdotool getwindowgeometry --shell "$win")"
ox=$X oy=$Y
read -r bx by _ _ < <(rect frmWBSplashParent)
click $((bx + 30)) $((by + 30))
wait_window 'Coloring Book: Parent tools' >/dev/null || fail "the grown-ups button did not start Huekeeper"
shot splash-parent
kill "$(xdotool search --name 'Coloring Book: Parent tools' getwindowpid)" 2>/dev/null || true
report_result "Huekeeper end-to-end"
EOF

use_home "$work/home"
in_xvfb 1366x768 "$work/session.sh" "$work" "$shots"
