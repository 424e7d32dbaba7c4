#!/usr/bin/env bash
# Draws the picture of the picture-conversion benchmark: a 2400 x 2400
# black-on-white logo (large text, rings, filled shapes) as a 1-bit Windows
# bitmap, at 600 dpi about 100 mm square. Needs ImageMagick (installed by
# scripts/install-deps --bench) and the DejaVu fonts.
#   bench/make_logo_picture.sh OUT.bmp
set -euo pipefail
out=${1:?usage: make_logo_picture.sh OUT.bmp}
convert=/usr/bin/convert
[ -x "$convert" ] || convert=convert
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
[ -f "$font" ] || font=DejaVu-Sans-Bold

"$convert" -size 2400x2400 xc:white -fill black -stroke none \
  -draw "circle 620,620 620,110" -fill white -draw "circle 620,620 620,210" \
  -fill black -draw "circle 620,620 620,330" -fill white -draw "circle 620,620 620,420" \
  -fill black -draw "circle 1780,620 1780,180" -fill white -draw "circle 1780,620 1780,260" \
  -fill black -draw "rectangle 1560,400 2000,840" \
  -fill white -draw "circle 1780,620 1780,500" \
  -fill black -draw "polygon 1200,160 1290,430 1570,430 1340,590 1430,860 1200,700 970,860 1060,590 830,430 1110,430" \
  -draw "roundrectangle 140,1180 2260,1260 40,40" \
  -draw "ellipse 1200,2130 1000,150 0,360" -fill white -draw "ellipse 1200,2130 900,90 0,360" \
  -fill black -font "$font" -pointsize 470 -draw "text 230,1720 'MARK'" \
  -pointsize 190 -draw "text 560,1960 'Logo 2400'" \
  -threshold 50% -type bilevel BMP3:"$out"
