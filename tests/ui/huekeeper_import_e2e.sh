#!/usr/bin/env bash
# End-to-end run of the real Huekeeper and Hueland under Xvfb, driven by xdotool like a parent:
# a photo-like JPEG made here (a soft, noisy background and a dark ring whose line has a small
# opening) is imported with Ctrl+I into a new page with a title, converted with the preview on,
# checked for gaps (the opening is marked) and mended, saved into the catalog folder; Yes to the
# catalog question puts it first in the catalog editor, and OK stores that order. Then Hueland,
# with its start screen off, shows the new page first, and a fill inside the ring stays inside.
#
# Usage: huekeeper_import_e2e.sh <program folder> [screenshot folder]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

progdir=$(cd "${1:?usage: huekeeper_import_e2e.sh <program folder> [screenshot folder]}" && pwd)
shots=${2:-}

need_tools xvfb-run xdotool convert import
make_work huekeeper-import-e2e
mkdir -p "$work/pictures"
# The catalog folder is copied: this run saves a page into it.
copy_program "$progdir" "$work/prog" catalog
printf '[Catalog]\r\ncat.wbx=\r\n' >"$work/prog/catalog.ini"
sed -i -e 's/^ShowSplash=.*/ShowSplash=0/' -e 's/^HideTaskbar=.*/HideTaskbar=0/' \
  "$work/prog/settings.ini"

# The photo: 560 x 400, a light gradient with noise, a dark ring of radius 140 around (280, 210)
# drawn 6 pixels thick, with a 2-pixel opening at its top, as a scanned drawing often has.
convert -size 560x400 gradient:'#fdf3e0'-'#dfe9f6' -attenuate 0.3 +noise Gaussian \
  -fill none -stroke '#262626' -strokewidth 6 -draw "circle 280,210 280,70" \
  -stroke none -fill '#f8f2e8' -draw "rectangle 279,60 280,80" \
  -quality 95 "$work/pictures/ring.jpg"

cat >"$work/session.sh" <<'EOS'
source "$E2E_LIB"
work=$1 shots=$2
theme="$work/prog/themes/Sunny/1366x768/theme.ini"

# How many pixels of one colour a screenshot holds.
count_colour() {
  convert "$work/shots/$1.png" -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# --- Huekeeper ---------------------------------------------------------------------------
start Huekeeper 'Coloring Book: Parent tools'
keeper=$pid
xdotool windowfocus "$win"
sleep 1
# Import with no page open: the new page's properties come first.
xdotool key ctrl+i
wait_window '^Properties$' >/dev/null || fail "no properties dialog for the new page"
sleep 0.5
xdotool type --delay 30 'Ring'
xdotool key Return
wait_window 'Import Graphic File' >/dev/null || fail "the import dialog did not open"
sleep 1
xdotool type --delay 20 "$work/pictures/ring.jpg"
sleep 0.5
xdotool key Return
# The conversion dialog opens over the converted picture; the threshold box has the focus and a
# new value converts at once (preview on).
wait_window 'Image conversion' >/dev/null || fail "the conversion dialog did not open"
sleep 1
xdotool key ctrl+a
xdotool type --delay 40 '35'
sleep 1.5
shot import-conversion
xdotool key Return
sleep 1
# Without a window manager the keyboard focus stays where the closed dialog left it.
xdotool windowfocus "$win"
# The gap check marks the opening and asks whether to close it.
xdotool key ctrl+g
sleep 1.5
shot import-gaps
xdotool key Return
sleep 1
shot import-gaps-closed
xdotool windowfocus "$win"
# Save into the catalog folder (the save dialog starts there).
xdotool key ctrl+s
wait_window 'Save Hueland Coloring Page' >/dev/null || fail "no save dialog"
sleep 0.5
xdotool type --delay 30 'ring.wbx'
xdotool key Return
sleep 1.5
# Yes to the catalog question: the editor opens with the new page at the top; OK stores it.
xdotool key Return
wait_window 'Coloring Book: Catalog' >/dev/null || fail "the catalog editor did not open"
sleep 1
shot import-catalog
xdotool key Return
sleep 1
saved_first_in_catalog ring.wbx
stop "$keeper"

# --- Hueland ------------------------------------------------------------------------------
start Hueland Hueland
land=$pid
xdotool windowfocus "$win"
sleep 2
find_origin 1366 768 "$win"
# The 560 x 400 page is centred in the page area; the ring's centre is at (280, 210): (tx, ty) in
# the theme, (rx, ry) on screen.
read -r tx ty < <(page_point 280 210 560 400)
rx=$((ox + tx)) ry=$((oy + ty))
shot land-page
# The ring's line crosses the row of its centre 140 pixels to the left and right.
dark=0
for i in -5 -4 -3 -2 -1 0 1 2 3 4 5; do
  [[ "$(shot_pixel land-page $((rx - 140 + i)) "$ry")" == "0,0,0" ]] && dark=1
done
((dark)) || fail "the ring is not on Hueland's first page"
before=$(count_colour land-page 255,255,255)
click "$tx" "$ty"
sleep 0.5
shot land-filled
inside=$(shot_pixel land-filled "$rx" "$ry")
[[ "$inside" != "255,255,255" && "$inside" != "0,0,0" ]] || fail "Hueland did not fill the ring ($inside)"
# Outside the ring stays paper, above the mended opening too.
for p in "$((rx + 200)) $ry" "$rx $((ry - 175))" "$((rx - 200)) $((ry + 150))"; do
  set -- $p
  [[ "$(shot_pixel land-filled "$1" "$2")" == "255,255,255" ]] || fail "the fill leaked to ($1, $2)"
done
# The fill took the ring's inside only (about pi 137^2 pixels), not the paper around it.
after=$(count_colour land-filled 255,255,255)
taken=$((before - after))
((taken > 45000 && taken < 70000)) || fail "the fill covered $taken pixels, not the ring's inside"
stop "$land"
report_result "import end-to-end"
EOS

use_home "$work/home"
in_xvfb 1366x768 "$work/session.sh" "$work" "$shots"
