#!/usr/bin/env bash
# Builds and runs every benchmark (or those named: bench/run.sh bench_ioclient). Not part of CI.
# Each benchmark exits non-zero when it misses its target; every one still runs, so one miss hides no figures,
# and the names of those that missed are listed at the end (exit status 1 when any did).
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
export BUILD_DIR
# The benchmarks are the programs of bench/bench_*.cpp: the build folder also holds their generated sources.
all=()
for src in bench/bench_*.cpp; do
  all+=("$(basename "$src" .cpp)")
done
names=("$@")
[ ${#names[@]} -eq 0 ] && names=("${all[@]}")
for b in "${names[@]}"; do
  [[ " ${all[*]} " == *" $b "* ]] || { echo "No benchmark named $b (they are: ${all[*]})"; exit 2; }
done
CMAKE_ARGS=-DQUILLMAR_BENCH=ON bash scripts/build.sh --target "${names[@]}" || exit 1
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
missed=()
for b in "${names[@]}"; do
  echo "== $b"
  "$BUILD_DIR/bench/$b"
  rc=$?
  [ $rc -eq 0 ] || { echo "== $b missed (exit status $rc)"; missed+=("$b"); }
done
echo
if [ ${#missed[@]} -gt 0 ]; then
  echo "Missed: ${missed[*]}"
  exit 1
fi
echo "All ${#names[@]} benchmarks met their targets."
