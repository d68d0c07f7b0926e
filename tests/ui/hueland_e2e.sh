#!/usr/bin/env bash
# End-to-end run of the real Hueland under Xvfb, driven by xdotool like a child with a mouse:
# start, Play, fill the sky of the first page, paint a brush stroke, take paint from the palette
# with the dropper and mix it in the mixer, paint with the mixture, save, turn the page and back,
# close with Yes, which ends the program. Then the saved picture and the stay-colored files on disk are checked pixel by
# pixel.
#
# Positions come from the shipped theme of the screen size (HUE_E2E_SCREEN, default 1024x768; the
# theme has a variant for each common screen), so the run follows the theme's layout. A second,
# short run on a small laptop's screen (HUE_E2E_SMALL_SCREEN, default 1280x720) starts the
# program, opens the coloring window, checks that it fills the screen and closes it again.
#
# Usage: hueland_e2e.sh <program folder> [screenshot folder]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail

progdir=$(cd "${1:?usage: hueland_e2e.sh <program folder> [screenshot folder]}" && pwd)
shots=${2:-}

for tool in xvfb-run xdotool convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (needs xvfb, xdotool and imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/hueland-e2e.XXXXXX")
trap '[[ -n "${HUE_E2E_KEEP:-}" ]] || rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/home"
# The program is copied (it finds its data beside its real path); the data folders are linked,
# except the catalog list, which the program may rewrite.
for f in "$progdir"/*; do
  name=$(basename "$f")
  if [[ -d "$f" ]]; then ln -s "$f" "$work/prog/$name"; else cp "$f" "$work/prog/$name"; fi
done
rm -f "$work/prog/Huekeeper"

cat >"$work/session.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
work=$1
shots=$2
screen=$3
theme="$work/prog/themes/Sunny/$screen/theme.ini"

# The rectangle of a theme element: "x y w h" (w and h 0 when the element has none).
rect() {
  awk -v sec="[$1]" -F= '
    { sub(/\r$/, "") }
    $0 == sec { on = 1; next }
    /^\[/ { on = 0 }
    on && $1 == "x" { x = $2 } on && $1 == "y" { y = $2 }
    on && $1 == "w" { w = $2 } on && $1 == "h" { h = $2 }
    END { print x + 0, y + 0, w + 0, h + 0 }' "$theme"
}
# The centre of blob n of the palette ("Pal") or the mixer ("Mix"), in theme pixels.
blob() {
  read -r ox oy _ _ < <(rect "frmPaint$1")
  read -r x y w h < <(rect "frmPaint$1$2")
  echo $((ox + x + w / 2)) $((oy + y + h / 2))
}
# The screen position of the active window's theme area (centred when the window is larger).
ox=0 oy=0
find_origin() {
  local WIDTH HEIGHT X Y
  eval "$(xdotool getwindowfocus getwindowgeometry --shell)"
  ox=$((X + (WIDTH - $1) / 2)) oy=$((Y + (HEIGHT - $2) / 2))
}
# A page point in screen pixels: the page is centred in the page area at scale 1.
read -r px py pw ph < <(rect frmPaintPage)
page_w=700 page_h=500
page() { echo $((px + (pw - page_w) / 2 + $1)) $((py + (ph - page_h) / 2 + $2)); }

# Clicks and strokes take theme positions.
click() { xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1; sleep 0.3; }
stroke() {  # stroke x0 y0 x1 y1, in eight steps
  xdotool mousemove --sync $((ox + $1)) $((oy + $2)) mousedown 1
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((ox + $1 + ($3 - $1) * i / 8)) $((oy + $2 + ($4 - $2) * i / 8))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.3
}
shot() { [[ -z "$shots" ]] || import -window root "$shots/$1.png" || true; }

"$work/prog/Hueland" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
timeout 20 xdotool search --sync --onlyvisible --name 'Hueland' >/dev/null
sleep 1
shot start
# Play by its key.
xdotool key p
sleep 2
shot paint-empty
find_origin ${screen%x*} ${screen#*x}

# Fill the sky with the first palette colour (the fill tool is chosen at start).
click $(blob Pal 0)
click $(page 40 40)
# A stroke with the brush in the fourth colour across the sky.
xdotool key b
click $(blob Pal 3)
stroke $(page 20 250) $(page 120 250)
# The dropper takes two drops of the sixth colour and puts them into the first mixer blob, then
# one drop of the second colour mixed into it; the mixture becomes the paint colour.
xdotool key d
click $(blob Pal 5)
click $(blob Pal 5)
click $(blob Mix 0)
click $(blob Pal 1)
click $(blob Mix 0)
xdotool key b
stroke $(page 20 300) $(page 120 300)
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
for _ in $(seq 1 50); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.2
done
if kill -0 $pid 2>/dev/null; then
  echo "FAIL: Hueland did not end after Yes"
  exit 1
fi
EOF
chmod +x "$work/session.sh"

cat >"$work/small.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
work=$1
shots=$2
screen=$3
shot() { [[ -z "$shots" ]] || import -window root "$shots/$1.png" || true; }
"$work/prog/Hueland" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
timeout 20 xdotool search --sync --onlyvisible --name 'Hueland' >/dev/null
sleep 1
shot "small-start-$screen"
# Play by its key: the coloring window covers the screen with the variant made for it.
xdotool key p
sleep 2
shot "small-paint-$screen"
eval "$(xdotool getwindowfocus getwindowgeometry --shell)"
if [[ "${WIDTH}x${HEIGHT}" != "$screen" ]]; then
  echo "FAIL: the coloring window is ${WIDTH}x${HEIGHT} on a $screen screen"
  exit 1
fi
# Close: Stop asks the question, Yes, then OK in the goodbye box.
read -r x y < <(awk -F= '{ sub(/\r$/, "") } $0 == "[frmPaintStop]" { on = 1; next } /^\[/ { on = 0 }
  on && $1 == "x" { x = $2 } on && $1 == "y" { y = $2 } END { print x + 0, y + 0 }' \
  "$work/prog/themes/Sunny/$screen/theme.ini")
xdotool mousemove --sync $((X + x + 20)) $((Y + y + 20)) click 1
sleep 1
xdotool key y
sleep 1
xdotool key Return
for _ in $(seq 1 50); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.2
done
if kill -0 $pid 2>/dev/null; then
  echo "FAIL: Hueland did not end on the $screen screen"
  exit 1
fi
EOF
chmod +x "$work/small.sh"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_STATE_HOME="$work/home/.local/state" QT_QPA_PLATFORM=xcb
screen=${HUE_E2E_SCREEN:-1024x768}
xvfb-run -a -s "-screen 0 ${screen}x24" "$work/session.sh" "$work" "$shots" "$screen"
small=${HUE_E2E_SMALL_SCREEN:-1280x720}
xvfb-run -a -s "-screen 0 ${small}x24" "$work/small.sh" "$work" "$shots" "$small"

# The colour of a picture's pixel as "r,g,b".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# A palette colour ($BBGGRR in the palette file) as "r,g,b".
palette_rgb() {
  local v
  v=$(awk -F= -v k="$2" '$1 == k { gsub(/\r/, "", $2); print $2 }' "$work/prog/palettes/$1.ini")
  echo $((16#${v:5:2})),$((16#${v:3:2})),$((16#${v:1:2}))
}

status=0
expect() {  # expect <what> <got> <wanted>
  if [[ "$2" != "$3" ]]; then echo "FAIL: $1: got $2, wanted $3"; status=1; fi
}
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
    if [[ "$mix" == "$other" ]]; then echo "FAIL: $(basename "$f") mixture is $mix"; status=1; fi
  done
  expect "$(basename "$f") outline" "$(pixel "$f" 350 98)" "0,0,0"
done
expect "page remembered" \
  "$(grep -ci '^CurrentPicture=cat.wbx' "$work/home/.local/state/hueland/registry.ini" || true)" 1
[[ $status -eq 0 ]] && echo "PASS: Hueland end-to-end"
exit $status
