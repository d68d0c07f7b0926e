#!/usr/bin/env bash
# Builds the Debian package from a build folder, checks it (lintian, desktop-file-validate,
# appstreamcli), installs it and starts the installed Hueland under Xvfb as a user whose home is
# fresh: the start screen must show, and the program must write nothing outside that home.
#
# Usage: scripts/package-check.sh <build folder> [screenshot folder]
# As root the package is installed with dpkg -i (with HUE_PACKAGE_UNPACK=1 it is unpacked into a
# temporary root instead) and the program runs as a new user without rights, removed afterwards;
# otherwise the package is unpacked into a temporary root and runs as the caller.
set -euo pipefail
build=$(cd "${1:?usage: package-check.sh <build folder> [screenshot folder]}" && pwd)
shots=${2:-}
cd "$(dirname "$0")/.."
start=$SECONDS

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -f "$build"/hueland_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/hueland_*.deb)
echo "Package: $(basename "$deb") ($(du -h "$deb" | cut -f1))"
dpkg-deb -f "$deb" Depends

lintian --fail-on error --tag-display-limit 0 "$deb"

work=$(mktemp -d "${TMPDIR:-/tmp}/hueland-package.XXXXXX")
chmod 755 "$work"
cleanup() {
  if [[ -n "${user:-}" ]]; then userdel -r "$user" >/dev/null 2>&1 || true; fi
  if [[ -n "${installed:-}" ]]; then dpkg -r hueland >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

home="$work/home"
if [[ $(id -u) -eq 0 && -z "${HUE_PACKAGE_UNPACK:-}" ]]; then
  dpkg -i "$deb" >/dev/null
  installed=1
  root=/
else
  dpkg-deb -x "$deb" "$work/root"
  root="$work/root"
fi
run_as=()
if [[ $(id -u) -eq 0 ]]; then
  user=hueland-check$$
  useradd --create-home --home-dir "$home" "$user"
  run_as=(runuser -u "$user" --)
else
  mkdir -p "$home"
fi
prefix="${root%/}/usr"

desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/org.hueland.Hueland.metainfo.xml >/dev/null
for size in 16 24 32 48 64 128 256; do
  [[ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/org.hueland.Hueland.png" ]] ||
    fail "no ${size} pixel icon"
done
[[ -f "$prefix/share/icons/hicolor/scalable/apps/org.hueland.Hueland.svg" ]] || fail "no SVG icon"
[[ ! -e "$prefix/share/hueland/hueland-in-place" ]] || fail "the build folder's marker is installed"

mkdir -p "$work/cwd" "$work/shot"
chmod 777 "$work/cwd" "$work/shot"
stamp="$work/stamp"
touch "$stamp"
sleep 1
cat >"$work/session.sh" <<'SESSION'
#!/usr/bin/env bash
set -euo pipefail
prefix=$1 shot=$2
"$prefix/bin/Hueland" &
pid=$!
win=""
for _ in $(seq 1 60); do
  win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
  [[ -n "$win" ]] && break
  kill -0 "$pid" 2>/dev/null || { echo "Hueland ended before showing a window"; exit 1; }
  sleep 0.5
done
[[ -n "$win" ]] || { echo "no window of Hueland"; exit 1; }
sleep 2
import -window root "$shot"
kill "$pid"
wait "$pid" || true
SESSION
chmod 755 "$work/session.sh"
(cd "$work/cwd" && "${run_as[@]}" env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 \
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  "$work/session.sh" "$prefix" "$work/shot/start.png")

# The start screen: a picture of many colours (a failed start leaves a black screen).
colours=$(convert "$work/shot/start.png" -format %k info:)
[[ $colours -gt 200 ]] || fail "the start screen did not show ($colours colours)"
[[ -z "$shots" ]] || cp "$work/shot/start.png" "$shots/installed-start.png"

# Nothing written outside the home folder: not the installed tree, not /etc, not the folder it
# was started from.
written=$(find "$prefix/bin" "$prefix/share/hueland" "$prefix/share/icons" /etc "$work/cwd" \
  -newer "$stamp" 2>/dev/null || true)
[[ -z "$written" ]] || fail "written outside the home folder: $written"
[[ -f "$home/.config/hueland/catalog.ini" ]] || fail "the user's catalog was not made"
[[ -f "$home/.local/share/hueland/catalog/cat.wbx" ]] || fail "the sample pages were not copied"
echo "PASS: package built, checked, installed and started in $((SECONDS - start)) s"
