#!/usr/bin/env bash
# Draws the splash animations of the program with ImageMagick:
# vistrand.gif (560 x 315) and vistrand2x.gif (twice the size, for screens
# scaled by more than 1.5). The output is committed; run this again only to
# change the pictures:  app/rc/make-splash.sh
set -euo pipefail
cd "$(dirname "$0")"
font_bold=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
font=/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
for f in "$font_bold" "$font"; do
  [ -f "$f" ] || { echo "missing $f (package fonts-liberation2)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_gif() { # scale output
  local s=$1 out=$2
  local w=$((560 * s)) h=$((315 * s)) dots=8
  convert -size ${w}x${h} gradient:'#2c9199-#16484c' \
    -font "$font_bold" -pointsize $((54 * s)) -fill white -gravity center -annotate +0-$((40 * s)) 'Vistrand' \
    -font "$font" -pointsize $((17 * s)) -fill '#cfe8ea' -annotate +0+$((14 * s)) 'Imaging for scientific microscope cameras' \
    -pointsize $((13 * s)) -fill '#9cc9cd' -annotate +0+$((120 * s)) 'Opening the cameras ...' \
    "$work/base.png"
  local frames=()
  for i in $(seq 0 $((dots - 1))); do
    local draw=""
    for j in $(seq 0 $((dots - 1))); do
      local cx=$(( w / 2 + (j * 2 - dots + 1) * 11 * s )) cy=$(( h / 2 + 72 * s )) r=$((3 * s))
      local colour='#5fa9b0'
      [ "$j" -eq "$i" ] && colour='#ffffff' && r=$((5 * s))
      draw+="fill $colour circle $cx,$cy $((cx + r)),$cy "
    done
    convert "$work/base.png" -draw "$draw" "$work/frame$i.png"
    frames+=("$work/frame$i.png")
  done
  convert -delay 12 -loop 0 "${frames[@]}" -layers Optimize "$out"
}

make_gif 1 vistrand.gif
make_gif 2 vistrand2x.gif
identify vistrand.gif | head -1
identify vistrand2x.gif | head -1
