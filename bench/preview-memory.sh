# Sourced by scripts/bench.sh: the optimised native checker's peak memory while it writes the
# preview of a disc whose cover is a 24-megapixel photo (6000 x 4000), held to the preview's own
# pixels (the window, 4 bytes each) in the same run: the decoded picture and the drawn window are
# both needed at once, so about twice those pixels is the least it can take.

# A 6000 x 4000 photo in $build/photo-disc: a Debian wallpaper of the JPEG corpus scaled up, else
# a picture ImageMagick makes.
photo_disc() {
  local disc="$build/photo-disc" corpus=${JPEG_CORPUS:-$HOME/.cache/reelstart/jpeg-corpus} source
  source=$(ls "$corpus"/*Flow_contents_images_5120x2880.jpg 2>/dev/null | head -n 1 || true)
  rm -rf "$disc" && mkdir -p "$disc"
  if [ -n "$source" ]; then
    convert "$source" -resize '6000x4000!' -quality 90 "$disc/cover.jpg"
  else
    convert -size 6000x4000 gradient:navy-orange -attenuate 0.3 +noise Gaussian -quality 90 "$disc/cover.jpg"
  fi
  printf '[Movies]\r\nOne=one.avi\r\nTwo=two.avi\r\n[Picture]\r\ncover.jpg\r\n[Options]\r\nshowlist\r\nshowclose2\r\n' \
    >"$disc/Configuration.ini"
  : >"$disc/one.avi" && : >"$disc/two.avi"
}

# peak_kb COMMAND...: the most memory (resident, KB) the command held at once.
peak_kb() {
  python3 - "$@" <<'PYTHON'
import os, subprocess, sys
child = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL)
_, _, usage = os.wait4(child.pid, 0)
print(usage.ru_maxrss)
PYTHON
}

section_preview_memory() {
  local checker=build/checker/ReelstartCheck disc="$build/photo-disc" width height pixels_kb peak ratio
  photo_disc
  read -r width height < <("$checker" "$disc" | sed -n 's/^Window: \([0-9]*\) x \([0-9]*\) pixels.*/\1 \2/p')
  pixels_kb=$((width * height * 4 / 1024))
  peak=$(peak_kb "$checker" --quiet --preview "$build/photo-preview.png" "$disc")
  ratio=$(awk -v a="$peak" -v b="$pixels_kb" 'BEGIN { printf "%.2f", a / b }')
  echo
  echo "== ReelstartCheck --preview of a 24-megapixel photo: peak memory against the preview's pixels"
  printf '  %-34s %9s %9s %6s\n' "" "peak" "pixels" "ratio"
  printf '  %-34s %6.0f MB %6.0f MB %5sx\n' "window ${width} x ${height}" "$((peak / 1024))" \
    "$((pixels_kb / 1024))" "$ratio"
  target "the preview's peak memory within 2.5x its pixels" "$ratio" le 2.5 "${ratio}x"
}

section_preview_memory
