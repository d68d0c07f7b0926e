#!/usr/bin/env bash
# End-to-end run of the real Hueland under Xvfb, driven by xdotool like a child with a mouse:
# start, Play, fill the sky of the first page, paint a brush stroke, take paint from the palette
# with the dropper and mix it in the mixer, paint with the mixture, save, turn the page and back,
# close with Yes, which ends the program. Then the saved picture and the stay-colored files on
# disk are checked pixel by pixel.
#
# Positions come from the shipped theme of the screen size (HUE_E2E_SCREEN, default 1024x768; the
# theme has a variant for each common screen), so the run follows the theme's layout. A second,
# short run on a small laptop's screen (HUE_E2E_SMALL_SCREEN, default 1280x720) starts the
# program, opens the coloring window, checks that it fills the screen and closes it again.
#
# Usage: hueland_e2e.sh <program folder> [screenshot folder]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

progdir=$(cd "${1:?usage: hueland_e2e.sh <program folder> [screenshot folder]}" && pwd)
shots=${2:-}

need_tools xvfb-run xdotool convert import
make_work hueland-e2e
copy_program "$progdir" "$work/prog"
rm -f "$work/prog/Huekeeper"

cat >"$work/session.sh" <<'EOF'
source "$E2E_LIB"
work=$1 shots=$2 screen=$3
theme="$work/prog/themes/Sunny/$screen/theme.ini"

start Hueland Hueland
sleep 1
shot start
# Play by its key.
xdotool key p
sleep 2
shot paint-empty
find_origin ${screen%x*} ${screen#*x}

# Fill the sky with the first palette colour (the fill tool is chosen at start).
click $(blob Pal 0)
click $(page_point 40 40)
# A stroke with the brush in the fourth colour across the sky.
xdotool key b
click $(blob Pal 3)
drag $(page_point 20 250) $(page_point 120 250)
# The dropper takes two drops of the sixth colour and puts them into the first mixer blob, then
# one drop of the second colour mixed into it; the mixture becomes the paint colour.
xdotool key d
click $(blob Pal 5)
click $(blob Pal 5)
click $(blob Mix 0)
click $(blob Pal 1)
click $(blob Mix 0)
xdotool key b
drag $(page_point 20 300) $(page_point 120 300)
shot paint-colored

# Save, confirm the box.
xdotool key ctrl+s
sleep 1
shot saved-box
xdotool key Return
sleep 0.5
# Next page and back.
xdotool key Next
sleep 1
xdotool key Prior
sleep 1
shot back
# Close: Stop, Yes in the question, OK in the goodbye box.
read -r x y _ _ < <(rect frmPaintStop)
click $((x + 20)) $((y + 20))
sleep 1
shot close-question
xdotool key y
sleep 1
shot goodbye
xdotool key Return
wait_ended $pid "Hueland did not end after Yes"
EOF

cat >"$work/small.sh" <<'EOF'
source "$E2E_LIB"
work=$1 shots=$2 screen=$3
theme="$work/prog/themes/Sunny/$screen/theme.ini"
start Hueland Hueland
sleep 1
shot "small-start-$screen"
# Play by its key: the coloring window covers the screen with the variant made for it.
xdotool key p
sleep 2
shot "small-paint-$screen"
eval "$(xdotool getwindowfocus getwindowgeometry --shell)"
if [[ "${WIDTH}x${HEIGHT}" != "$screen" ]]; then
  fail "the coloring window is ${WIDTH}x${HEIGHT} on a $screen screen"
fi
# Close: Stop asks the question, Yes, then OK in the goodbye box.
ox=$X oy=$Y
read -r x y _ _ < <(rect frmPaintStop)
click $((x + 20)) $((y + 20))
sleep 1
xdotool key y
sleep 1
xdotool key Return
wait_ended $pid "Hueland did not end on the $screen screen"
EOF

use_home "$work/home"
screen=${HUE_E2E_SCREEN:-1024x768}
in_xvfb "$screen" "$work/session.sh" "$work" "$shots" "$screen"
small=${HUE_E2E_SMALL_SCREEN:-1280x720}
in_xvfb "$small" "$work/small.sh" "$work" "$shots" "$small"

saved="$work/home/Pictures/Hueland/saved"
expect "saved picture" "$(ls "$saved" | grep -c '^cat\.001\.gif$' || true)" 1
stay="$work/home/.local/state/hueland/stay-colored"
expect "stay-colored paint file" "$([[ -f "$stay/cat.wbx.paint.png" ]] && echo yes || echo no)" yes
expect "no outline file after fill and brush only" \
  "$([[ -f "$stay/cat.wbx.outline.png" ]] && echo yes || echo no)" no
expect "nothing of the program's own among the saved pictures" \
  "$([[ -f "$saved/cat.gif" ]] && echo yes || echo no)" no
c0=$(palette_rgb Bright 1)
c3=$(palette_rgb Bright 4)
c1=$(palette_rgb Bright 2)
c5=$(palette_rgb Bright 6)
for f in "$saved/cat.001.gif" "$stay/cat.wbx.paint.png"; do
  [[ -f "$f" ]] || continue
  expect "$(basename "$f") sky" "$(pixel "$f" 40 40)" "$c0"
  expect "$(basename "$f") brush stroke" "$(pixel "$f" 70 250)" "$c3"
  mix=$(pixel "$f" 70 300)
  for other in "$c0" "$c1" "$c5" "255,255,255" "0,0,0"; do
    expect "$(basename "$f") mixture differs from $other" "$([[ "$mix" == "$other" ]] && echo same || echo differs)" differs
  done
  expect "$(basename "$f") outline" "$(pixel "$f" 350 98)" "0,0,0"
done
expect "page remembered" \
  "$(grep -ci '^CurrentPicture=cat.wbx' "$work/home/.local/state/hueland/registry.ini" || true)" 1
report_result "Hueland end-to-end"
