#!/usr/bin/env bash
# Renders the icon's PNG sizes from resources/ravnosum.svg (ImageMagick), and the 32-pixel
# size once more as raw 8-bit RGBA for the window icon; run after changing the picture.
set -euo pipefail
cd "$(dirname "$0")/../resources"
for size in 32 48 64 128 256; do
  convert -background none -density 600 ravnosum.svg -resize "${size}x${size}" "ravnosum-$size.png"
done
convert ravnosum-32.png -depth 8 rgba:ravnosum-32.rgba
