#!/usr/bin/env bash
# Installs what is needed, builds Quillmar and the fake station to try it with (build/tests/fakestation), and
# starts Quillmar.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh --target quillmar fakestation
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Quillmar needs a desktop with a display (DISPLAY or WAYLAND_DISPLAY is not set)." >&2
  echo "On a machine without one, try: xvfb-run -a build/quillmar" >&2
  exit 1
fi
exec build/quillmar "$@"
