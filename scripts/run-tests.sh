#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
cd "${BUILD_DIR:-build}"
# The keyring test needs a session bus; everything else runs without one. The bus, and any keyring daemon it
# starts for a test, keep their files in a private folder, never in the data folders of the user running this.
private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
mkdir -m 700 "$private/run"
export XDG_DATA_HOME="$private/data" XDG_CONFIG_HOME="$private/config" XDG_CACHE_HOME="$private/cache" \
  XDG_RUNTIME_DIR="$private/run"
dbus-run-session -- ctest --output-on-failure -j "$(nproc)" --timeout 600
