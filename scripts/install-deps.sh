#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the programs need, only when some are
# missing, so a second run costs a second. With HUE_BENCH_OPENCV=1 in the environment it also
# installs OpenCV, which only the benchmarks' comparisons use.
set -euo pipefail

packages=(
  build-essential cmake ninja-build clang-format
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n
  libgif-dev libjpeg-dev libpng-dev zlib1g-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick
  fonts-sil-andika fonts-dejavu-core
  dpkg-dev file lintian desktop-file-utils appstream
)
if [ "${HUE_BENCH_OPENCV:-0}" = 1 ]; then
  packages+=(libopencv-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
