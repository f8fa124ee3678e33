#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang into build-fuzz/ (or $FUZZ_BUILD_DIR), under
# AddressSanitizer and the undefined-behaviour sanitizer, and runs each for $FUZZ_SECONDS seconds (default 180),
# $FUZZ_PARALLEL at a time (default: the number of cores). Not part of the test run. Seeds come from
# fuzz/corpus/<harness>/; what the fuzzer learns stays in build-fuzz/corpus/, and any input that crashed, broke a
# harness's check, met undefined behaviour or ran longer than $FUZZ_TIMEOUT seconds (default 5) is left in
# build-fuzz/artifacts/<harness>/ (turn each into a regression test). $FUZZ_ARGS adds libFuzzer options (e.g.
# "-fork=1 -ignore_crashes=1" to go on after a finding).
#
# Every harness works in memory (no database file or disk write per input) and is meant to manage at least
# $FUZZ_MIN_RATE inputs a second (default 1000); the summary gives each harness's executions and rate and marks
# one that ran slower with "SLOW".
#   scripts/fuzz.sh                      build and run every harness
#   scripts/fuzz.sh fuzz_xymodemreceive  only that one
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-180}
PARALLEL=${FUZZ_PARALLEL:-$(nproc)}
TIMEOUT=${FUZZ_TIMEOUT:-5}
MIN_RATE=${FUZZ_MIN_RATE:-1000}
command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang libclang-rt-14-dev)" >&2; exit 1; }
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMAR_FUZZ=ON \
  "${launcher[@]}" >/dev/null
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do harnesses+=("$(basename "$f" .cpp)"); done
fi
cmake --build "$BUILD_DIR" -j "${FUZZ_JOBS:-${BUILD_JOBS:-4}}" --target "${harnesses[@]}" >"$BUILD_DIR/build.log" 2>&1 \
  || { echo "build failed, see $BUILD_DIR/build.log" >&2; exit 1; }

# The memory of a long run is the sanitizer's, not the program's: AddressSanitizer holds every freed block in its
# quarantine (256 MB by default) to catch late uses, and keeps what it freed from each block size for reuse, so a
# harness whose inputs grow climbs to gigabytes with almost nothing live. A smaller quarantine, still far longer
# than one input lives, and freed pages given back keep a run's memory flat.
export QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=16:allocator_release_to_os_interval_ms=500${ASAN_OPTIONS:+:$ASAN_OPTIONS} \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run() {
  local h=$1
  local corpus="$BUILD_DIR/corpus/$h"
  local artifacts="$BUILD_DIR/artifacts/$h/"
  mkdir -p "$corpus" "$artifacts"
  [ -d "fuzz/corpus/$h" ] && cp -n fuzz/corpus/"$h"/* "$corpus"/ 2>/dev/null || true
  # Leaks are not looked for (detect_leaks=0 above: the harnesses keep their application and station for the
  # whole run); libFuzzer would otherwise still run every input that ends with more allocations than frees a
  # second time, to look for one.
  # shellcheck disable=SC2086
  "$BUILD_DIR/fuzz/$h" -max_total_time="$SECONDS_EACH" -max_len=70000 -timeout="$TIMEOUT" -rss_limit_mb=4096 \
    -detect_leaks=0 \
    -print_final_stats=1 -artifact_prefix="$artifacts" ${FUZZ_ARGS:-} "$corpus" >"$BUILD_DIR/$h.log" 2>&1
}
summary() {
  local h=$1 log="$BUILD_DIR/$1.log"
  local runs rate
  runs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}' | tail -1)
  rate=$(grep -E '^stat::average_exec_per_sec' "$log" | awk '{print $2}' | tail -1)
  local mark=""
  [ -n "$rate" ] && [ "$rate" -lt "$MIN_RATE" ] && mark=" SLOW"
  echo "$h: ${runs:-?} inputs in ${SECONDS_EACH} s, ${rate:-?}/s$mark"
}

status=0
pids=()
names=()
next=0
finish() {
  # Waits for the oldest running harness.
  local pid=${pids[0]} h=${names[0]}
  pids=("${pids[@]:1}")
  names=("${names[@]:1}")
  if wait "$pid"; then
    summary "$h"
  else
    echo "$h: FAILED, see $BUILD_DIR/$h.log and $BUILD_DIR/artifacts/$h/" >&2
    status=1
  fi
}
while [ $next -lt ${#harnesses[@]} ]; do
  while [ ${#pids[@]} -ge "$PARALLEL" ]; do finish; done
  run "${harnesses[$next]}" &
  pids+=($!)
  names+=("${harnesses[$next]}")
  next=$((next + 1))
done
while [ ${#pids[@]} -gt 0 ]; do finish; done
exit $status
