#!/usr/bin/env bash
# The real Hueland under Xvfb in every language it ships, chosen by the locale alone: the start
# screen and its help box, the coloring window with a tool's hint, its page information box, the
# parents' password box, the save box (the picture must be saved), the closing question and the
# goodbye box must come up in each, and Yes must end the program. With a screenshot folder, each
# step is kept as <lang>-<step>.png for a look at how the texts fit. The screen is HUE_E2E_SCREEN
# (default 1024x768; the theme has a variant for each common screen).
#
# Usage: hueland_languages.sh <program folder> [screenshot folder]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

progdir=$(cd "${1:?usage: hueland_languages.sh <program folder> [screenshot folder]}" && pwd)
shots=${2:-}
[[ -z "$shots" ]] || shots=$(mkdir -p "$shots" && cd "$shots" && pwd)

need_tools xvfb-run xdotool import
make_work hueland-lang
# A copy of the program beside links to its data, so nothing the run writes reaches the build.
copy_program "$progdir" "$work/prog"
rm -f "$work/prog/Huekeeper"
# Every element's text stays in its language: no "Lang" of the program's own names one.
sed -i '/^Lang=/d' "$work/prog/Hueland.ini"
# Saving asks for the parents' password (a plain one, as a parent may type into the file).
sed -i -e 's/^ParentPassword=.*/ParentPassword=Tulip-7/' -e 's/^PasswordSave=.*/PasswordSave=1/' \
  "$work/prog/settings.ini"

cat >"$work/session.sh" <<'SESSION'
source "$E2E_LIB"
work=$1 shots=$2 lang=$3 screen=$4
theme="$work/prog/themes/Sunny/$screen/theme.ini"
start Hueland Hueland
sleep 1.5
shot "$lang-start"
# The start screen is a window of its own size; its buttons are placed from its corner.
eval "$(xdotool getwindowgeometry --shell "$win")"
ox=$X oy=$Y
click $(centre frmWBSplashHelp)
sleep 0.6
shot "$lang-help"
xdotool key Return
sleep 0.5
click $(centre frmWBSplashPlay)
# The coloring window: its page shows once it has finished starting.
wait_window 'Hueland' >/dev/null
sleep 5
kill -0 "$pid" || fail "($lang): Hueland ended after Play"
shot "$lang-paint"
# The longest tool hints: the fill tool's, with the pointer resting on it.
find_origin ${screen%x*} ${screen#*x}
read -r x y < <(centre frmPaintFill)
xdotool mousemove --sync $((ox + x)) $((oy + y))
sleep 2
shot "$lang-hint"
xdotool key F2
sleep 1
shot "$lang-info"
xdotool key Return
sleep 0.5
xdotool key ctrl+s
sleep 1
shot "$lang-password"
xdotool type --delay 40 'Tulip-7'
xdotool key Return
sleep 1
shot "$lang-save"
xdotool key Return
sleep 0.5
click $(centre frmPaintStop)
sleep 0.6
shot "$lang-close"
xdotool key Escape
sleep 0.5
kill -0 "$pid" || fail "($lang): Hueland ended before being told to"
# Yes ends the coloring with the goodbye box.
click $(centre frmPaintStop)
sleep 0.6
xdotool key y
sleep 1
shot "$lang-goodbye"
xdotool key Return
wait_ended "$pid" "($lang): Hueland did not end after the goodbye box"
SESSION

screen=${HUE_E2E_SCREEN:-1024x768}
status=0
for lang in en_GB de_DE fr_FR es_ES; do
  if ! (use_home "$work/home-$lang" &&
    LANGUAGE='' LC_ALL='' LC_MESSAGES='' LANG="$lang.UTF-8" \
      in_xvfb "$screen" "$work/session.sh" "$work" "$shots" "${lang%_*}" "$screen"); then
    status=1
  elif [[ ! -f "$work/home-$lang/Pictures/Hueland/saved/cat.001.gif" ]]; then
    echo "FAIL ($lang): the picture was not saved after the password"
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "PASS: Hueland in every language"
exit $status
