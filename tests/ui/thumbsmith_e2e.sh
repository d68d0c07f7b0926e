#!/usr/bin/env bash
# End-to-end run of the real Thumbsmith program under Xvfb: a copy of the program in a temporary
# folder with its own Thumbsmith.ini whose section "Path" names a folder of test pictures; two of
# the three pictures are selected with the keyboard and GO is pressed; their thumbnails must
# appear on disk and the third picture must stay without one.
#
# Usage: thumbsmith_e2e.sh <Thumbsmith program> [screenshot.png]
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is missing.
set -euo pipefail

program=${1:?usage: thumbsmith_e2e.sh <Thumbsmith program> [screenshot.png]}
screenshot=${2:-}

for tool in xvfb-run xdotool convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (needs xvfb, xdotool and imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/thumbsmith-e2e.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/pics" "$work/home"
cp "$program" "$work/prog/Thumbsmith"
printf '[Path]\r\n%s=\r\n' "$work/pics" >"$work/prog/Thumbsmith.ini"
convert -size 300x200 gradient:red-blue "$work/pics/a.gif"
convert -size 200x300 gradient:yellow-green "$work/pics/b.gif"
convert -size 64x64 xc:orange "$work/pics/c.gif"

# The session run inside Xvfb: start, select a.gif and b.gif, press GO, wait for the files.
cat >"$work/session.sh" <<'EOF'
#!/usr/bin/env bash
set -euo pipefail
work=$1
screenshot=$2
"$work/prog/Thumbsmith" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Thumbsmith$' | head -n1)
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
if [[ -n "$screenshot" ]]; then
  import -window root "$screenshot" || true
fi
EOF
chmod +x "$work/session.sh"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24" "$work/session.sh" "$work" "$screenshot"

status=0
for f in a.tn.gif b.tn.gif; do
  if [[ ! -s "$work/pics/$f" ]]; then
    echo "FAIL: $f was not written"
    status=1
  fi
done
if [[ -e "$work/pics/c.tn.gif" ]]; then
  echo "FAIL: c.tn.gif was written although c.gif was not selected"
  status=1
fi
if [[ $status -eq 0 ]]; then
  size_a=$(identify -format '%wx%h' "$work/pics/a.tn.gif")
  size_b=$(identify -format '%wx%h' "$work/pics/b.tn.gif")
  [[ "$size_a" == 120x80 ]] || { echo "FAIL: a.tn.gif is $size_a, not 120x80"; status=1; }
  [[ "$size_b" == 80x120 ]] || { echo "FAIL: b.tn.gif is $size_b, not 80x120"; status=1; }
fi
[[ $status -eq 0 ]] && echo "PASS: thumbnails written by the real program"
exit $status
