#!/usr/bin/env bash
# Installs what is missing, builds, and starts the coloring program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${HUE_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DBUILD_TESTING=OFF
cmake --build "$build"
if [ -x "$build/bin/Hueland" ]; then
  exec "$build/bin/Hueland"
fi
echo "Built; the coloring program is not part of this build yet."
