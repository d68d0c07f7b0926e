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
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

progdir=$(cd "${1:?usage: setup_e2e.sh <program folder> [screenshot folder]}" && pwd)
shots=${2:-}

need_tools xvfb-run xdotool convert import
make_work setup-e2e
# The palettes are copied: the parent tools rewrite them.
copy_program "$progdir" "$work/prog" palettes
password='Tulip-7'

cat >"$work/session.sh" <<'EOF'
source "$E2E_LIB"
work=$1 shots=$2 screen=$3 password=$4
theme="$work/prog/themes/Sunny/$screen/theme.ini"

key() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
# Without a window manager the keyboard goes where the X input focus is put: each new window
# gets it once it shows.
focus() { xdotool windowfocus --sync "$1" 2>/dev/null || true; sleep 0.3; }
# Waits for a window, gives it the focus and keeps it in $last.
last=
wait_focus() {
  last=$(wait_window "$1")
  sleep 0.8
  focus "$last"
}

# --- Huekeeper -----------------------------------------------------------------------------
start Huekeeper 'Coloring Book: Parent tools'
keeper=$pid main=$win
sleep 1.5
focus "$main"
shot keeper

# Palettes > Edit palettes: the list has the focus with Bright current.
key alt+p
key e
wait_focus 'Coloring Book: Palettes'
editor=$last
shot palettes-open
key space                      # Bright is no longer offered
key Down Down Down Down        # Sea
for _ in 1 2 3 4; do key alt+u; done
# The first colour of Sea: the colour grid, Enter opens the colour dialog.
key alt+o
key Home
key Return
wait_focus 'Palette Color'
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
wait_focus 'Coloring Book: Options'
key alt+p
xdotool type --delay 60 "$password"
key alt+e
xdotool type --delay 60 "$password"
key alt+s
shot options
key Return
wait_gone 'Coloring Book: Options'
focus "$main"
stop "$keeper"

# --- Hueland -------------------------------------------------------------------------------
start Hueland Hueland
sleep 1
xdotool key p
sleep 2
find_origin ${screen%x*} ${screen#*x}
click $(blob Pal 0)
click $(page_point 40 40)
xdotool key bracketright
sleep 0.5
xdotool key b
click $(blob Pal 0)
drag $(page_point 20 250) $(page_point 120 250)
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

use_home "$work/home"
screen=${HUE_E2E_SCREEN:-1024x768}
in_xvfb "$screen" "$work/session.sh" "$work" "$shots" "$screen" "$password"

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
report_result "set-up end-to-end"
