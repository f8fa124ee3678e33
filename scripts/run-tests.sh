#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
cd "${BUILD_DIR:-build}"
# The keyring test needs a session bus; everything else runs without one.
exec dbus-run-session -- ctest --output-on-failure -j "$(nproc)" --timeout 600
