# Sourced by scripts/bench.sh after the checker's scale rows, whose discs it reuses: the Windows
# checker (ReelstartCheck.exe, x86-64) under Wine against the optimised native checker, on the
# same discs in the same run. Processor time of the checker's own process (Wine starts it in the
# process `wine` was), best of $jpeg_repetitions; the Wine server is started before, so its start
# is in no figure. Wine's start of a process (the --version run, some 50 ms here) is more than 3x
# the native check of a whole small disc, so the target, 3x, holds the check's own work: each
# Wine figure less that start, shown beside the whole.

section_wine_checker() {
  local discs="$build/checker-discs" native=build/checker/ReelstartCheck exe=build/windows/ReelstartCheck.exe
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target ReelstartCheck >/dev/null
  # The Wine session (a private display, the build's own prefix, a running server).
  # shellcheck source=scripts/lib/wine.sh
  source scripts/lib/wine.sh
  [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1 || start_private_display
  prepare_wine_prefix "$PWD/build/windows"
  end_wine_session  # a session that may be ending by itself; the one started here stays up
  wineserver -p10 </dev/null >/dev/null 2>&1 && { wine cmd /c exit >/dev/null 2>&1 || true; }
  echo
  echo "== ReelstartCheck.exe under Wine against the native ReelstartCheck (processor time, best of $jpeg_repetitions)"
  printf '  %-34s %9s %9s %6s\n' "" "Wine" "native" "ratio"
  local name label wine_ms native_ms ratio start net whole
  start=$(best_processor_ms "$jpeg_repetitions" wine "$exe" --version)
  printf '  %-34s %6.0f ms\n' "(Wine starting it: --version)" "$start"
  while read -r name label; do
    native_ms=$(best_processor_ms "$jpeg_repetitions" "$native" --quiet "$discs/$name")
    # The report to a file: Wine writes to /dev/null, a character device, a byte at a time.
    wine_ms=$(best_processor_ms "$jpeg_repetitions" sh -c 'exec wine "$0" --quiet "$1" >"$2"' \
      "$exe" "$(windows_path "$discs/$name")" "$build/wine-checker.txt")
    whole=$(awk -v a="$wine_ms" -v b="$native_ms" 'BEGIN { printf "%.2f", a / b }')
    net=$(awk -v a="$wine_ms" -v s="$start" 'BEGIN { printf "%.1f", (a > s ? a - s : 0) }')
    ratio=$(awk -v a="$net" -v b="$native_ms" 'BEGIN { printf "%.2f", a / b }')
    printf '  %-34s %6.0f ms %6.0f ms %5sx   (%.0f ms less the start: %sx)\n' \
      "$label" "$wine_ms" "$native_ms" "$whole" "$net" "$ratio"
    target "ReelstartCheck.exe under Wine within 3x the native checker, less Wine's start ($label)" \
      "$ratio" le 3 "${ratio}x (${whole}x with it)"
  done <<'LIST'
small small disc (10 titles)
titles-600 600-title catalogue
typos-200 200 mistyped lines
typos-800 800 mistyped lines
typos-1000 1,000 mistyped lines
LIST
  # The preview of the 24-megapixel photo (bench/preview-memory.sh made its disc), its peak memory
  # less Wine's own (the peak of --version), held to the preview's pixels as the native one is.
  local width height pixels_kb wine_kb peak ratio disc="$build/photo-disc"
  if [ -f "$disc/cover.jpg" ]; then
    read -r width height < <("$native" "$disc" | sed -n 's/^Window: \([0-9]*\) x \([0-9]*\) pixels.*/\1 \2/p')
    pixels_kb=$((width * height * 4 / 1024))
    wine_kb=$(peak_kb wine "$exe" --version)
    peak=$(peak_kb wine "$exe" --quiet --preview "$(windows_path "$build/photo-preview-wine.png")" "$(windows_path "$disc")")
    ratio=$(awk -v a="$((peak - wine_kb))" -v b="$pixels_kb" 'BEGIN { printf "%.2f", a / b }')
    printf '  %-34s %6.0f MB %6.0f MB %5sx   (peak less Wine'"'"'s %d MB, against the pixels)\n' \
      "preview, window ${width} x ${height}" "$(((peak - wine_kb) / 1024))" "$((pixels_kb / 1024))" "$ratio" \
      "$((wine_kb / 1024))"
    target "ReelstartCheck.exe's preview peak memory within 2.5x its pixels" "$ratio" le 2.5 "${ratio}x"
  fi
  wine_checker_metafiles
}

# Metafiles that only claim a size (bench/make-hostile-pictures.py), each on a disc with a text
# command over the picture, against a normal 1400 x 1000 bitmap on the same disc in the same run:
# the window is too large for a small screen in each, so the checker tries its fix of scaling the
# picture down and judges the command's contrast over the picture so scaled. Processor time and
# elapsed time of the whole run under Wine, with and without the preview.
wine_checker_metafiles() {
  local pictures="$build/hostile"
  python3 bench/make-hostile-pictures.py "$pictures"
  echo
  echo "== ReelstartCheck.exe under Wine: a metafile claiming a size, against a normal 1400 x 1000 bitmap"
  echo "   (processor time, best of $jpeg_repetitions; elapsed time in brackets)"
  printf '  %-44s %9s %9s %6s\n' "" "time" "normal" "ratio"
  local name label preview base time ratio elapsed
  while read -r name preview label; do
    base=$(wine_metafile_ms "$pictures/normal-1400x1000.bmp" "$preview")
    time=$(wine_metafile_ms "$pictures/$name" "$preview")
    elapsed=$(wine_metafile_elapsed_ms "$pictures/$name" "$preview")
    ratio=$(awk -v a="$time" -v b="$base" 'BEGIN { printf "%.2f", a / b }')
    printf '  %-44s %6.0f ms %6.0f ms %5sx   (%.0f ms elapsed)\n' "$label" "$time" "$base" "$ratio" "$elapsed"
    target "ReelstartCheck.exe on $label within 3x a normal picture" "$ratio" le 3 "${ratio}x"
  done <<'LIST'
emf-claims-9000.emf - EMF claiming 9000x9000 (108 bytes)
emf-claims-9000.emf preview EMF claiming 9000x9000, with --preview
emf-claims-2000.emf - EMF claiming 2000x2000 (108 bytes)
emf-claims-2000.emf preview EMF claiming 2000x2000, with --preview
LIST
}

# wine_metafile_disc PICTURE: a disc of two titles with the picture and a text command ("Exit").
wine_metafile_disc() {
  local disc="$build/wine-metafile-disc" extension=${1##*.}
  rm -rf "$disc" && mkdir -p "$disc"
  cp "$1" "$disc/cover.$extension" && : >"$disc/one.avi" && : >"$disc/two.avi"
  printf '[Movies]\r\nOne=one.avi\r\nTwo=two.avi\r\n[Picture]\r\ncover.%s\r\n[Options]\r\nshowlist\r\nshowclose2\r\n' \
    "$extension" >"$disc/Configuration.ini"
}

# wine_metafile_ms PICTURE PREVIEW: the Windows checker's best processor time on that picture's
# disc, writing the preview when PREVIEW is "preview" (a window too large is refused at once).
wine_metafile_ms() {
  wine_metafile_disc "$1"
  local disc="$build/wine-metafile-disc" png=()
  [ "$2" = preview ] && png=(--preview "$(windows_path "$build/wine-metafile.png")")
  # The report to a file, as above.
  best_processor_ms "$jpeg_repetitions" sh -c 'report=$1; shift; exec wine "$@" >"$report" 2>&1' sh \
    "$build/wine-checker.txt" build/windows/ReelstartCheck.exe --quiet "${png[@]}" "$(windows_path "$disc")"
}

# wine_metafile_elapsed_ms PICTURE PREVIEW: the same run's least elapsed time.
wine_metafile_elapsed_ms() {
  wine_metafile_disc "$1"
  local disc="$build/wine-metafile-disc" png=() best="" start end i ms
  [ "$2" = preview ] && png=(--preview "$(windows_path "$build/wine-metafile.png")")
  for ((i = 0; i < jpeg_repetitions; i++)); do
    start=$(date +%s%N)
    wine build/windows/ReelstartCheck.exe --quiet "${png[@]}" "$(windows_path "$disc")" >"$build/wine-checker.txt" 2>&1 || true
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    [ -z "$best" ] || ((ms < best)) && best=$ms
  done
  echo "$best"
}

section_wine_checker
