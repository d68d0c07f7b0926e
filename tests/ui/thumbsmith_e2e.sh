#!/usr/bin/env bash
# End-to-end run of the real Thumbsmith program under Xvfb: a copy of the program in a temporary
# folder with its own Thumbsmith.ini whose section "Path" names a folder of test pictures; two of
# the three pictures are selected with the keyboard and GO is pressed; their thumbnails must
# appear on disk and the third picture must stay without one.
#
# Usage: thumbsmith_e2e.sh <Thumbsmith program> [screenshot.png]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/e2e_lib.sh"

program=${1:?usage: thumbsmith_e2e.sh <Thumbsmith program> [screenshot.png]}
screenshot=${2:-}

need_tools xvfb-run xdotool convert import
make_work thumbsmith-e2e
mkdir -p "$work/prog" "$work/pics"
cp "$program" "$work/prog/Thumbsmith"
printf '[Path]\r\n%s=\r\n' "$work/pics" >"$work/prog/Thumbsmith.ini"
convert -size 300x200 gradient:red-blue "$work/pics/a.gif"
convert -size 200x300 gradient:yellow-green "$work/pics/b.gif"
convert -size 64x64 xc:orange "$work/pics/c.gif"

# The session run inside Xvfb: start, select a.gif and b.gif, press GO, wait for the files.
cat >"$work/session.sh" <<'EOF'
source "$E2E_LIB"
work=$1 screenshot=$2
start Thumbsmith '^Thumbsmith$'
sleep 1
xdotool windowfocus --sync "$win"
# Focus order: folder box, folder tree, file list, the options, GO.
xdotool key --delay 80 Tab Tab Home shift+Down
xdotool key --delay 80 Tab Tab Tab Tab Tab space
for _ in $(seq 1 100); do
  [[ -f "$work/pics/a.tn.gif" && -f "$work/pics/b.tn.gif" ]] && break
  sleep 0.2
done
sleep 0.5
shot thumbsmith
[[ -z "$screenshot" ]] || cp "$work/shots/thumbsmith.png" "$screenshot"
EOF

use_home "$work/home"
in_xvfb 1024x768 "$work/session.sh" "$work" "$screenshot"

for f in a.tn.gif b.tn.gif; do
  expect "$f written" "$([[ -s "$work/pics/$f" ]] && echo yes || echo no)" yes
done
expect "c.tn.gif written (c.gif was not selected)" \
  "$([[ -e "$work/pics/c.tn.gif" ]] && echo yes || echo no)" no
if [[ $e2e_status -eq 0 ]]; then
  expect "a.tn.gif size" "$(identify -format '%wx%h' "$work/pics/a.tn.gif")" 120x80
  expect "b.tn.gif size" "$(identify -format '%wx%h' "$work/pics/b.tn.gif")" 80x120
fi
report_result "thumbnails written by the real program"
