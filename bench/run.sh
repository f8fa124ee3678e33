#!/usr/bin/env bash
# Builds and runs every benchmark (or those named: bench/run.sh bench_ioclient). Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
CMAKE_ARGS=-DQUILLMAR_BENCH=ON bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
names=("$@")
[ ${#names[@]} -eq 0 ] && names=($(cd build/bench 2>/dev/null && ls bench_* 2>/dev/null || true))
for b in "${names[@]}"; do
  echo "== $b"
  "build/bench/$b"
done
