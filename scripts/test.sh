#!/usr/bin/env bash
# Builds everything and runs every test. Extra arguments go to the CMake configure step, for
# example: scripts/test.sh -DHUE_SANITIZE=ON
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${HUE_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja "$@"
cmake --build "$build"
# Widget tests use Qt's offscreen platform; the end-to-end runs (label e2e) start their own Xvfb.
# HUE_CTEST_ARGS adds ctest options, e.g. HUE_CTEST_ARGS="-LE e2e" to leave those out.
# shellcheck disable=SC2086
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j2 --timeout 600 \
  ${HUE_CTEST_ARGS:-}
