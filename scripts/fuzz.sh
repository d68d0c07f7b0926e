#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UBSan) and runs each one in turn.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target (default 60); TARGETs are names like fuzz_jpeg (default: every
# fuzz/fuzz_*.cpp). Each target grows its corpus in fuzz/corpus-<name>/ (not in git), starting
# from the seed files in fuzz/corpus/<name>/ when there are any. An input that crashes, leaks,
# times out or runs out of memory is copied to tests/data/fuzz/<name>/ as a regression case,
# which the tests then decode again. Runs are niced: the machine is shared.
# Environment: HUE_FUZZ_BUILD_DIR (default build-fuzz). One target runs at a time.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${HUE_FUZZ_BUILD_DIR:-build-fuzz}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DHUE_FUZZ=ON -DHUE_GUI=OFF \
  -DBUILD_TESTING=OFF >/dev/null || exit 1
nice cmake --build "$build" || exit 1

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

mkdir -p "$build/fuzz-logs"
failed=()
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  corpus=fuzz/corpus-$name
  artifacts=$build/fuzz-artifacts/$name
  rm -rf "$artifacts"
  mkdir -p "$corpus" "$artifacts"
  dirs=("$corpus")
  [ -d "fuzz/corpus/$name" ] && dirs+=("fuzz/corpus/$name")
  log=$build/fuzz-logs/$target.log
  : >"$log"
  echo "== $target for ${seconds}s (log: $log)"
  # libFuzzer stops at its first finding. A timeout on a machine shared by many is often just
  # a starved process, so after a timeout the target resumes (same corpus) until its time is up;
  # a crash, leak or out-of-memory ends the run.
  start=$(date +%s)
  execs=0
  status=0
  while :; do
    left=$((seconds - ($(date +%s) - start)))
    [ "$left" -gt 5 ] || break
    nice -n 15 "$build/fuzz/$target" -max_total_time="$left" -rss_limit_mb=2048 -timeout=2 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "${dirs[@]}" >"$log.run" 2>&1
    status=$?
    cat "$log.run" >>"$log"
    n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log.run" | tail -n 1)
    execs=$((execs + ${n:-0}))
    [ $status -ne 0 ] || break
    find "$artifacts" -type f ! -name 'timeout-*' | grep -q . && break
    echo "   (timeout after $(($(date +%s) - start))s; resuming)"
  done
  rm -f "$log.run"
  echo "   executions: $execs"
  grep -E "^#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE)" "$log" | tail -n 1
  grep -E "stat::peak_rss_mb" "$log" | tail -n 1
  found=$(find "$artifacts" -type f | wc -l)
  if [ "$found" -gt 0 ]; then
    mkdir -p "tests/data/fuzz/$name"
    cp "$artifacts"/* "tests/data/fuzz/$name/"
    echo "!! $target: $found finding(s) copied to tests/data/fuzz/$name/"
    failed+=("$target")
  elif [ "$status" -ne 0 ]; then
    echo "!! $target ended with status $status"
    failed+=("$target")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "findings in: ${failed[*]}"; exit 1; }
