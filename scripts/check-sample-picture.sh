#!/usr/bin/env bash
# Checks that a picture saved by scripts/run-sample.sh (on its white virtual screen) shows
# Reelstart's window on the bundled sample disc, and says what differs when it does not:
#  - the window's size: the 400 x 260 cover at full width below the 25-pixel row of small buttons,
#    the title list (10 pixels below the cover, 20 above the bottom) and the status strip: 400 x 434;
#  - the cover itself, compared with sample-disc/cover.jpg in patches that no command or button
#    covers (the title, the subtitle, the top and bottom bands);
#  - the rounded outline: the white screen shows at the four corners, the window's black body just
#    inside them and along the edges.
#
#   scripts/check-sample-picture.sh [PICTURE.png]    (default reelstart-sample.png)
set -euo pipefail
cd "$(dirname "$0")/.."
picture=${1:-reelstart-sample.png}
cover=sample-disc/cover.jpg
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $picture: $*"; failures=$((failures + 1)); }

[ -s "$picture" ] || { echo "FAILED: no picture $picture"; exit 1; }
size=$(identify -format '%wx%h' "$picture")
if [ "$size" != 400x434 ]; then
  fail "the window is $size, not 400x434 (an error box, or another layout?)"
  exit 1
fi

# "R G B" of the pixel at X Y, each 0..255.
pixel() {
  convert "$picture" -format "%[fx:round(255*p{$1,$2}.r)] %[fx:round(255*p{$1,$2}.g)] %[fx:round(255*p{$1,$2}.b)]" info:
}
# Whether the pixel at X Y is white / black (within a small tolerance).
expect_colour() {
  local x=$1 y=$2 name=$3 r g b
  read -r r g b <<<"$(pixel "$x" "$y")"
  case "$name" in
    white) ((r >= 240 && g >= 240 && b >= 240)) ;;
    black) ((r <= 15 && g <= 15 && b <= 15)) ;;
    *) false ;;
  esac || fail "the pixel at ($x, $y) is rgb($r, $g, $b), not $name ($4)"
}

# The rounded outline (corner ellipses of 20 x 20): outside it the white screen, inside the body.
for corner in "0 0" "1 1" "399 0" "398 1" "0 433" "1 432" "399 433" "398 432"; do
  read -r x y <<<"$corner"
  expect_colour "$x" "$y" white "outside the rounded corner"
done
# (A rounded region leaves out the window's last column and row, as on Windows.)
for inside in "200 0" "0 350" "398 350" "60 432" "340 432"; do
  read -r x y <<<"$inside"
  expect_colour "$x" "$y" black "the window's body along its edge"
done

# The cover, 25 pixels down: patches compared with the picture file, as root-mean-square
# difference (0 = identical, 1 = opposite); JPEG decoders may differ by a level here and there.
for patch in "240x45+80+75 the title" "140x25+130+136 the subtitle" "300x20+60+30 the top band" \
             "200x30+190+225 the bottom band"; do
  read -r geometry what <<<"$patch"
  IFS='x+' read -r w h x y <<<"$geometry"
  convert "$picture" -crop "${w}x${h}+${x}+$((y + 25))" +repage "$work/shown.png"
  convert "$cover" -crop "$geometry" +repage "$work/cover.png"
  # compare prints "ABSOLUTE (NORMALISED)" and ends with 1 when the pictures differ at all.
  difference=$(compare -metric RMSE "$work/shown.png" "$work/cover.png" null: 2>&1 |
                 sed -n 's/.*(\(.*\))$/\1/p') || true
  [ -n "$difference" ] || { fail "could not compare $what with $cover"; continue; }
  awk -v d="$difference" 'BEGIN { exit !(d < 0.03) }' ||
    fail "$what differs from $cover (root-mean-square difference $difference, allowed 0.03)"
done

if ((failures)); then exit 1; fi
echo "ok $picture shows the sample disc's window (400x434, rounded, its cover as in $cover)"
