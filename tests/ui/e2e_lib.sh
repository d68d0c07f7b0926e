# Shared helpers of the end-to-end runs under Xvfb. Sourced by each run script and by the session
# scripts those run inside Xvfb (they find this file through $E2E_LIB):
#   source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"
#
# Positions handed to click and drag are relative to the origin ox, oy (0, 0 until find_origin
# sets the corner of a program's theme area), so the same calls serve screen and theme pixels.

E2E_LIB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/e2e_lib.sh
export E2E_LIB

# --- Around the session -------------------------------------------------------------------------

# Exits 77 (skipped) unless every named tool is installed.
need_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed (needs xvfb, xdotool and imagemagick)"
      exit 77
    fi
  done
}

# A fresh temporary folder in $work, removed when the script ends (kept when HUE_E2E_KEEP is set).
make_work() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  trap '[[ -n "${HUE_E2E_KEEP:-}" ]] || rm -rf "$work"' EXIT
}

# copy_program <program folder> <into> [data folder to copy...]: the programs are copied (they
# find their data beside their real path) and the data folders linked, except the named ones,
# which the run writes into and so are copied too.
copy_program() {
  local from=$1 into=$2 f name
  shift 2
  mkdir -p "$into"
  for f in "$from"/*; do
    name=$(basename "$f")
    if [[ -d "$f" ]] && ! [[ " $* " == *" $name "* ]]; then
      ln -s "$f" "$into/$name"
    else
      cp -r "$f" "$into/$name"
    fi
  done
}

# A home folder of its own for the programs: settings, state and pictures stay inside the run.
# The programs speak English, whatever the machine's locale (the runs find windows by their
# titles); a run that wants another language sets the locale when it starts a program.
use_home() {
  mkdir -p "$1"
  export HOME=$1 XDG_CONFIG_HOME=$1/.config XDG_DATA_HOME=$1/.local/share \
    XDG_STATE_HOME=$1/.local/state XDG_CACHE_HOME=$1/.cache QT_QPA_PLATFORM=xcb \
    LANGUAGE='' LC_ALL='' LC_MESSAGES='' LANG=C.UTF-8
}

# in_xvfb <WxH> <session script> [argument...]: the session script runs in strict mode on a
# screen of its own of that size.
in_xvfb() {
  local screen=$1
  shift
  xvfb-run -a -s "-screen 0 ${screen}x24" bash -euo pipefail "$@"
}

# --- Checks -------------------------------------------------------------------------------------

fail() {
  echo "FAIL: $*"
  exit 1
}
# expect <what> <got> <wanted>: a mismatch is reported and fails the run at report_result.
e2e_status=0
expect() {
  if [[ "$2" != "$3" ]]; then
    echo "FAIL: $1: got $2, wanted $3"
    e2e_status=1
  fi
}
# Ends the script: the message when every expect held, otherwise failure.
report_result() {
  [[ $e2e_status -ne 0 ]] || echo "PASS: $1"
  exit $e2e_status
}

# The colour of a picture file's pixel as "r,g,b".
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
# palette_rgb <palette> <index>: a palette colour ($BBGGRR in the palette file) as "r,g,b".
palette_rgb() {
  local v
  v=$(awk -F= -v k="$2" '$1 == k { gsub(/\r/, "", $2); print $2 }' "$work/prog/palettes/$1.ini")
  echo $((16#${v:5:2})),$((16#${v:3:2})),$((16#${v:1:2}))
}
# saved_first_in_catalog <page file>: the page is in the run's catalog folder and first in the
# [Catalog] section of its catalog list.
saved_first_in_catalog() {
  local first
  [[ -f "$work/prog/catalog/$1" ]] || fail "the page was not saved into the catalog folder"
  first=$(awk -F= '/^\[Catalog\]/ { on = 1; next } on && NF { sub(/\r$/, "", $1); print $1; exit }' \
    "$work/prog/catalog.ini")
  [[ "$first" == "$1" ]] || fail "the new page is not first in the catalog (first: $first)"
}

# --- Inside the session -------------------------------------------------------------------------

# shot <name>: the whole screen as $work/shots/<name>.png, copied into $shots when that is set.
shot() {
  mkdir -p "$work/shots"
  import -window root "$work/shots/$1.png"
  [[ -z "${shots:-}" ]] || cp "$work/shots/$1.png" "$shots/"
}
# The colour of a screenshot's pixel, by the screenshot's name.
shot_pixel() { pixel "$work/shots/$1.png" "$2" "$3"; }

# start <program> <window name>: starts a program of the run's copy and waits for its window; the
# process is $pid, the window $win. Whatever is still running ends with the session.
e2e_started=
start() {
  "$work/prog/$1" &
  pid=$!
  e2e_started+=" $pid"
  trap 'kill $e2e_started 2>/dev/null || true' EXIT
  win=$(wait_window "$2")
}
# Ends a started program and waits for it.
stop() {
  kill "$1"
  wait "$1" 2>/dev/null || true
}
# The first visible window whose name matches, waited for up to 20 seconds.
wait_window() {
  local ids
  ids=$(timeout 20 xdotool search --sync --onlyvisible --name "$1") || return
  echo "${ids%%$'\n'*}"
}
# Waits up to 10 seconds for a window to go.
wait_gone() {
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  fail "window \"$1\" did not close"
}
# wait_ended <pid> <message>: fails with the message unless the process ends within 10 seconds.
wait_ended() {
  for _ in $(seq 1 50); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.2
  done
  fail "$2"
}

# rect <section>: the rectangle of a theme element in the theme file $theme, as "x y w h" (w and
# h are 0 when the element has none).
rect() {
  awk -v sec="[$1]" -F= '
    { sub(/\r$/, "") }
    $0 == sec { on = 1; next }
    /^\[/ { on = 0 }
    on && $1 == "x" { x = $2 } on && $1 == "y" { y = $2 }
    on && $1 == "w" { w = $2 } on && $1 == "h" { h = $2 }
    END { print x + 0, y + 0, w + 0, h + 0 }' "${theme:?no theme file}"
}
# The centre of a theme element.
centre() {
  local x y w h
  read -r x y w h < <(rect "$1")
  echo $((x + w / 2)) $((y + h / 2))
}
# The centre of blob n of the coloring window's palette ("Pal") or mixer ("Mix").
blob() {
  local bx by x y w h
  read -r bx by _ _ < <(rect "frmPaint$1")
  read -r x y w h < <(rect "frmPaint$1$2")
  echo $((bx + x + w / 2)) $((by + y + h / 2))
}
# page_point <x> <y> [page w] [page h]: a page point; the page (700 x 500 unless told) is centred
# in the theme's page area at scale 1.
page_point() {
  local px py pw ph
  read -r px py pw ph < <(rect frmPaintPage)
  echo $((px + (pw - ${3:-700}) / 2 + $1)) $((py + (ph - ${4:-500}) / 2 + $2))
}

# find_origin <theme w> <theme h> [window]: the screen corner of a window's theme area (centred
# when the window is larger) into ox, oy; the focused window unless one is named.
ox=0 oy=0
find_origin() {
  local WIDTH HEIGHT X Y SCREEN WINDOW
  if [[ -n "${3:-}" ]]; then
    eval "$(xdotool getwindowgeometry --shell "$3")"
  else
    eval "$(xdotool getwindowfocus getwindowgeometry --shell)"
  fi
  ox=$((X + (WIDTH - $1) / 2)) oy=$((Y + (HEIGHT - $2) / 2))
}

click() {
  xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1
  sleep 0.4
}
# drag x0 y0 x1 y1 ...: the button goes down at the first point, moves in eight steps along each
# leg to the next point, and comes up at the last.
drag() {
  local x=$1 y=$2 i
  xdotool mousemove --sync $((ox + x)) $((oy + y)) mousedown 1
  shift 2
  while (($# >= 2)); do
    for i in 1 2 3 4 5 6 7 8; do
      xdotool mousemove --sync $((ox + x + ($1 - x) * i / 8)) $((oy + y + ($2 - y) * i / 8))
      sleep 0.05
    done
    x=$1 y=$2
    shift 2
  done
  xdotool mouseup 1
  sleep 0.3
}
