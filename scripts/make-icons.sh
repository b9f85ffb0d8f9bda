#!/usr/bin/env bash
# make-icons.sh: makes Velmaro's icon files from resources/icons/velmaro.svg: velmaro.png (256 px,
# the window's icon and the Linux desktop's) and velmaro.ico (16, 24, 32, 48, 64 and 256 px, for
# the Windows program). Run it after changing the drawing and commit all three files; the build
# itself does not need these tools.
set -euo pipefail

icons=$(cd "$(dirname "$0")/../resources/icons" && pwd)
bash "$(dirname "$0")/install-packages.sh" librsvg2-bin imagemagick

work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT

sizes=(16 24 32 48 64 256)
frames=()
for size in "${sizes[@]}"; do
  # Each size drawn from the vector, not scaled down from the largest: small sizes stay sharp.
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio "$icons/velmaro.svg" -o "$work/$size.png"
  frames+=("$work/$size.png")
done
cp -- "$work/256.png" "$icons/velmaro.png"
# No time stamps, so that the same drawing gives the same bytes.
convert "${frames[@]}" -strip -define png:exclude-chunks=date,time "$icons/velmaro.ico"
identify "$icons/velmaro.ico"
