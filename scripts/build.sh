#!/usr/bin/env bash
# Configures and builds Quillmar into build/ (or $BUILD_DIR), with $BUILD_JOBS parallel jobs (default: every
# core; a shared machine sets fewer).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${BUILD_JOBS:-$(nproc)}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# A new build folder uses Ninja where it is installed: make spends about a minute of processor time in its own
# bookkeeping on every run of this tree (a run with nothing to do included), Ninja a fraction of a second. A
# folder keeps the generator it was made with.
generator=()
[ ! -f "$BUILD_DIR/CMakeCache.txt" ] && command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S . -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "${launcher[@]}" \
  ${CMAKE_ARGS:-} >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" "$@"
