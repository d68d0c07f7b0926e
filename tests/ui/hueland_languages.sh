#!/usr/bin/env bash
# The real Hueland under Xvfb in every language it ships, chosen by the locale alone: the start
# screen, the coloring window, its page information box and its closing question must come up
# in each. With a screenshot folder, each step is kept as <lang>-<step>.png for a look at how
# the texts fit.
#
# Usage: hueland_languages.sh <program folder> [screenshot folder]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail

progdir=$(cd "${1:?usage: hueland_languages.sh <program folder> [screenshot folder]}" && pwd)
shots=${2:-}
[[ -z "$shots" ]] || shots=$(mkdir -p "$shots" && cd "$shots" && pwd)

for tool in xvfb-run xdotool import; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (needs xvfb, xdotool and imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/hueland-lang.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prog"
# A copy of the program beside links to its data, so nothing the run writes reaches the build.
for f in "$progdir"/*; do
  name=$(basename "$f")
  if [[ -d "$f" ]]; then ln -s "$f" "$work/prog/$name"; else cp "$f" "$work/prog/$name"; fi
done
rm -f "$work/prog/Huekeeper"
# Every element's text stays in its language: no "Lang" of the program's own names one.
sed -i '/^Lang=/d' "$work/prog/Hueland.ini"

cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
work=$1 shots=$2 lang=$3
theme="$work/prog/themes/Sunny/1024x768/theme.ini"
rect() {
  awk -v sec="[$1]" -F= '
    { sub(/\r$/, "") }
    $0 == sec { on = 1; next }
    /^\[/ { on = 0 }
    on && $1 == "x" { x = $2 } on && $1 == "y" { y = $2 }
    on && $1 == "w" { w = $2 } on && $1 == "h" { h = $2 }
    END { print x + 0, y + 0, w + 0, h + 0 }' "$theme"
}
shot() { [[ -z "$shots" ]] || import -window root "$shots/$lang-$1.png"; }
center_click() {
  local x y w h
  read -r x y w h < <(rect "$1")
  xdotool mousemove --sync $((x + w / 2)) $((y + h / 2)) click 1
}
"$work/prog/Hueland" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
sleep 1.5
shot start
center_click frmWBSplashPlay
# The coloring window: its page shows once it has finished starting.
timeout 20 xdotool search --sync --onlyvisible --name 'Hueland' >/dev/null
sleep 5
kill -0 "$pid" || { echo "FAIL ($lang): Hueland ended after Play"; exit 1; }
shot paint
xdotool key F2
sleep 1
shot info
xdotool key Return
sleep 0.5
center_click frmPaintStop
sleep 1
shot close
xdotool key Escape
sleep 0.5
kill -0 "$pid" || { echo "FAIL ($lang): Hueland ended before being told to"; exit 1; }
SESSION
chmod +x "$work/session.sh"

status=0
for lang in en_GB de_DE fr_FR es_ES; do
  home="$work/home-$lang"
  mkdir -p "$home"
  if ! env HOME="$home" XDG_CONFIG_HOME="$home/.config" LANGUAGE= LC_ALL= LC_MESSAGES= \
    LANG="$lang.UTF-8" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh" "$work" "$shots" "${lang%_*}"; then
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "PASS: Hueland in every language"
exit $status
