#!/usr/bin/env bash
# The real Hueland under Xvfb in every language it ships, chosen by the locale alone: the start
# screen, the coloring window, its page information box and its closing question must come up
# in each. With a screenshot folder, each step is kept as <lang>-<step>.png for a look at how
# the texts fit. The screen is HUE_E2E_SCREEN (default 1024x768; the theme has a variant for each
# common screen).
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
click $(centre frmWBSplashPlay)
# The coloring window: its page shows once it has finished starting.
wait_window 'Hueland' >/dev/null
sleep 5
kill -0 "$pid" || fail "($lang): Hueland ended after Play"
shot "$lang-paint"
xdotool key F2
sleep 1
shot "$lang-info"
xdotool key Return
sleep 0.5
find_origin ${screen%x*} ${screen#*x}
click $(centre frmPaintStop)
sleep 0.6
shot "$lang-close"
xdotool key Escape
sleep 0.5
kill -0 "$pid" || fail "($lang): Hueland ended before being told to"
SESSION

screen=${HUE_E2E_SCREEN:-1024x768}
status=0
for lang in en_GB de_DE fr_FR es_ES; do
  if ! (use_home "$work/home-$lang" &&
    LANGUAGE='' LC_ALL='' LC_MESSAGES='' LANG="$lang.UTF-8" \
      in_xvfb "$screen" "$work/session.sh" "$work" "$shots" "${lang%_*}" "$screen"); then
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "PASS: Hueland in every language"
exit $status
