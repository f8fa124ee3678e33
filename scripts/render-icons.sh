#!/usr/bin/env bash
# Renders the icon sources in art/icons/*.svg to qml/Images/*.png (96 x 96), which the build packs.
# Run after changing an icon and commit both files.
set -euo pipefail
cd "$(dirname "$0")/.."
for svg in art/icons/*.svg; do
  name=$(basename "$svg" .svg)
  rsvg-convert -w 96 -h 96 -o "qml/Images/$name.png" "$svg"
done
