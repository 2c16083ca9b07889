#!/usr/bin/env bash
# Makes a Windows icon from an SVG: by default the sizes Windows shows in lists, title
# bars, the taskbar and Explorer's views, and always 256 pixels kept as PNG, as Windows
# stores it.
# Usage: make-icon.sh SVG ICO [SIZE...]
set -euo pipefail
svg=$1
ico=$2
shift 2
sizes=("$@")
((${#sizes[@]})) || sizes=(16 24 32 48 64)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

images=()
for size in "${sizes[@]}"; do
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/$size.png"
  images+=("$work/$size.png")
done
rsvg-convert -w 256 -h 256 "$svg" -o "$work/256.png"
mkdir -p "$(dirname "$ico")"
icotool -c -o "$ico" "${images[@]}" -r "$work/256.png"
