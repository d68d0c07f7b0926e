#!/usr/bin/env bash
# End-to-end run of the parent tools' set-up and the coloring program that follows it, under Xvfb,
# driven by xdotool from the keyboard: in Huekeeper the palette editor unchecks the first palette
# (Bright), moves Sea to the top and changes Sea's first colour to orange; the options dialog sets
# a password and "Apply password on Save". Then Hueland fills the sky with the first colour of the
# first palette, steps to the next palette, paints a stroke with its first colour and saves, which
# asks for the password. The saved picture must show orange and Pastel's first colour (Bright is
# no longer offered), and the settings must hold the password only as a hash.
#
# Usage: setup_e2e.sh <program folder> [screenshot folder]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail

progdir=$(cd "${1:?usage: setup_e2e.sh <program folder> [screenshot folder]}" && pwd)
shots=${2:-}

for tool in xvfb-run xdotool convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (needs xvfb, xdotool and imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/setup-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/home"
# The programs are copied (they find their data beside their real path); the data folders are
# linked, except the palettes, which the parent tools rewrite.
for f in "$progdir"/*; do
  name=$(basename "$f")
  if [[ "$name" == palettes ]]; then
    cp -r "$f" "$work/prog/$name"
  elif [[ -d "$f" ]]; then
    ln -s "$f" "$work/prog/$name"
  else
    cp "$f" "$work/prog/$name"
  fi
done
password='Tulip-7'

cat >"$work/session.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
work=$1
shots=$2
screen=$3
password=$4
theme="$work/prog/themes/Sunny/$screen/theme.ini"

shot() { [[ -z "$shots" ]] || import -window root "$shots/$1.png" || true; }
key() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
# Without a window manager the keyboard goes where the X input focus is put: each new window
# gets it once it shows.
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || true; sleep 0.3; }
last=
wait_window() {
  last=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1)
  sleep 0.8
  focus "$last"
}
wait_gone() {
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  echo "FAIL: window \"$1\" did not close"
  exit 1
}

# --- Huekeeper -----------------------------------------------------------------------------
"$work/prog/Huekeeper" &
keeper=$!
trap 'kill $keeper 2>/dev/null || true' EXIT
main=$(timeout 20 xdotool search --sync --onlyvisible --class Huekeeper | head -1)
sleep 1.5
focus "$main"
shot keeper

# Palettes > Edit palettes: the list has the focus with Bright current.
key alt+p
key e
wait_window 'Coloring Book: Palettes'
editor=$last
shot palettes-open
key space                      # Bright is no longer offered
key Down Down Down Down        # Sea
for _ in 1 2 3 4; do key alt+u; done
# The first colour of Sea: the colour grid, Enter opens the colour dialog.
key alt+o
key Home
key Return
wait_window 'Palette Color'
shot color-dialog
key alt+h
key ctrl+a
xdotool type --delay 60 '#ff8000'
key Return
wait_gone 'Palette Color'
focus "$editor"
shot palettes-changed
key alt+p                      # back to the list, where Enter is OK
key Return
wait_gone 'Coloring Book: Palettes'
focus "$main"

# Options > Coloring book options: a password typed twice, "Apply password on Save".
key alt+o
key c
wait_window 'Coloring Book: Options'
key alt+p
xdotool type --delay 60 "$password"
key alt+e
xdotool type --delay 60 "$password"
key alt+s
shot options
key Return
wait_gone 'Coloring Book: Options'
focus "$main"
kill $keeper
wait $keeper 2>/dev/null || true

# --- Hueland -------------------------------------------------------------------------------
# The rectangle of a theme element: "x y w h".
rect() {
  awk -v sec="[$1]" -F= '
    { sub(/\r$/, "") }
    $0 == sec { on = 1; next }
    /^\[/ { on = 0 }
    on && $1 == "x" { x = $2 } on && $1 == "y" { y = $2 }
    on && $1 == "w" { w = $2 } on && $1 == "h" { h = $2 }
    END { print x + 0, y + 0, w + 0, h + 0 }' "$theme"
}
blob() {
  read -r bx by _ _ < <(rect "frmPaint$1")
  read -r x y w h < <(rect "frmPaint$1$2")
  echo $((bx + x + w / 2)) $((by + y + h / 2))
}
ox=0 oy=0
find_origin() {
  local WIDTH HEIGHT X Y
  eval "$(xdotool getwindowfocus getwindowgeometry --shell)"
  ox=$((X + (WIDTH - $1) / 2)) oy=$((Y + (HEIGHT - $2) / 2))
}
read -r px py pw ph < <(rect frmPaintPage)
page_w=700 page_h=500
page() { echo $((px + (pw - page_w) / 2 + $1)) $((py + (ph - page_h) / 2 + $2)); }
click() { xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1; sleep 0.3; }
stroke() {
  xdotool mousemove --sync $((ox + $1)) $((oy + $2)) mousedown 1
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --sync $((ox + $1 + ($3 - $1) * i / 8)) $((oy + $2 + ($4 - $2) * i / 8))
    sleep 0.05
  done
  xdotool mouseup 1
  sleep 0.3
}

"$work/prog/Hueland" &
land=$!
trap 'kill $land 2>/dev/null || true' EXIT
timeout 20 xdotool search --sync --onlyvisible --name 'Hueland' >/dev/null
sleep 1
xdotool key p
sleep 2
find_origin ${screen%x*} ${screen#*x}
click $(blob Pal 0)
click $(page 40 40)
xdotool key bracketright
sleep 0.5
xdotool key b
click $(blob Pal 0)
stroke $(page 20 250) $(page 120 250)
shot hueland-colored
xdotool key ctrl+s
sleep 1.5
shot password-box
xdotool type --delay 60 "$password"
xdotool key Return
sleep 1.5
shot saved-box
xdotool key Return
sleep 0.5
EOF
chmod +x "$work/session.sh"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_STATE_HOME="$work/home/.local/state" QT_QPA_PLATFORM=xcb
screen=${HUE_E2E_SCREEN:-1024x768}
xvfb-run -a -s "-screen 0 ${screen}x24" "$work/session.sh" "$work" "$shots" "$screen" "$password"

pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
palette_rgb() {
  local v
  v=$(awk -F= -v k="$2" '$1 == k { gsub(/\r/, "", $2); print $2 }' "$work/prog/palettes/$1.ini")
  echo $((16#${v:5:2})),$((16#${v:3:2})),$((16#${v:1:2}))
}

status=0
expect() {
  if [[ "$2" != "$3" ]]; then echo "FAIL: $1: got $2, wanted $3"; status=1; fi
}
settings="$work/prog/settings.ini"
palettes=$(awk '/^\[/ { on = ($0 ~ /^\[Palettes\]/) ; next } on && /=/ { sub(/\r$/, ""); printf "%s ", $0 }' "$settings")
expect "palette list" "$palettes" "Sea=1 Bright=0 Pastel=1 Nature=1 People=1 Sunset=1 "
expect "Sea's first colour" "$(palette_rgb Sea 1)" "255,128,0"
expect "password on save" "$(grep -c '^PasswordSave=1' "$settings" || true)" 1
expect "password stored as a hash" "$(grep -c '^ParentPassword=\$argon2id\$' "$settings" || true)" 1
expect "no plain password anywhere" "$(grep -rc -- "$password" "$settings" || true)" 0

saved="$work/home/Pictures/Hueland/saved/cat.001.gif"
expect "saved after the password" "$([[ -f "$saved" ]] && echo yes || echo no)" yes
if [[ -f "$saved" ]]; then
  expect "sky in Sea's changed first colour" "$(pixel "$saved" 40 40)" "255,128,0"
  expect "stroke in the next offered palette's (Pastel) first colour" \
    "$(pixel "$saved" 70 250)" "$(palette_rgb Pastel 1)"
fi
[[ $status -eq 0 ]] && echo "PASS: set-up end-to-end"
exit $status
