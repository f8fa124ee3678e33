#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang into build-fuzz/ (or $FUZZ_BUILD_DIR), under
# AddressSanitizer and the undefined-behaviour sanitizer, and runs each for $FUZZ_SECONDS seconds (default 180),
# all at once. Not part of the test run. Seeds come from fuzz/corpus/<harness>/; what the fuzzer learns stays in
# build-fuzz/corpus/, and any input that crashed or met undefined behaviour is left in
# build-fuzz/artifacts/<harness>/ (turn each into a regression test). $FUZZ_ARGS adds libFuzzer options (e.g.
# "-fork=1 -ignore_crashes=1" to go on after a finding).
#   scripts/fuzz.sh                      build and run every harness
#   scripts/fuzz.sh fuzz_xymodemreceive  only that one
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-180}
command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang)" >&2; exit 1; }
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMAR_FUZZ=ON \
  "${launcher[@]}" >/dev/null
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do harnesses+=("$(basename "$f" .cpp)"); done
fi
cmake --build "$BUILD_DIR" -j "${FUZZ_JOBS:-4}" --target "${harnesses[@]}" >"$BUILD_DIR/build.log" 2>&1 \
  || { echo "build failed, see $BUILD_DIR/build.log" >&2; exit 1; }

export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for h in "${harnesses[@]}"; do
  corpus="$BUILD_DIR/corpus/$h"
  artifacts="$BUILD_DIR/artifacts/$h/"
  mkdir -p "$corpus" "$artifacts"
  [ -d "fuzz/corpus/$h" ] && cp -n fuzz/corpus/"$h"/* "$corpus"/ 2>/dev/null || true
  "$BUILD_DIR/fuzz/$h" -max_total_time="$SECONDS_EACH" -max_len=70000 -timeout=20 -rss_limit_mb=4096 \
    -artifact_prefix="$artifacts" ${FUZZ_ARGS:-} "$corpus" >"$BUILD_DIR/$h.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "${harnesses[$i]}: FAILED, see $BUILD_DIR/${harnesses[$i]}.log and $BUILD_DIR/artifacts/${harnesses[$i]}/" >&2
    status=1
  else
    echo "${harnesses[$i]}: $(grep -E '^#[0-9]+' "$BUILD_DIR/${harnesses[$i]}.log" | tail -1)"
  fi
done
exit $status
