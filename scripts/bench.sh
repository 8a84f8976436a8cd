#!/usr/bin/env bash
# Measures Reelstart and prints each figure beside its baseline, with the ratio, then a verdict
# against the targets. Each section measures one thing; a section adds its targets to the
# verdict with `target`. Exits non-zero when a target is missed.
#
#   scripts/bench.sh
#
# Each figure is the best of REPETITIONS runs (default 9, each at least MIN_TIME seconds, default
# 0.2), with the median and the worst beside it to show the noise. BUILD_DIR overrides the build
# directory (default build/bench).
#
#   scripts/bench.sh --smoke
#
# builds every benchmark and runs each briefly (twice: the table is made of aggregates), judging no figure: the test command
# (scripts/test.sh) runs it so that a benchmark that no longer builds or runs is noticed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/release.sh

smoke=0
[[ ${1:-} == --smoke ]] && smoke=1
build=${BUILD_DIR:-build/bench}
repetitions=${REPETITIONS:-9}
min_time=${MIN_TIME:-0.2}
if ((smoke)); then
  repetitions=2 min_time=0.01 JPEG_REPETITIONS=1 STARTUP_RUNS=1  # two: the figures are aggregates
fi
verdicts=()
missed=0

# ---- Helpers ----

# target DESCRIPTION VALUE OPERATOR LIMIT SHOWN: records whether VALUE OPERATOR LIMIT holds
# (operators: lt, le), with SHOWN as the figure in words.
target() {
  local description=$1 value=$2 op=$3 limit=$4 shown=$5
  if awk -v v="$value" -v l="$limit" -v op="$op" 'BEGIN { exit !((op == "lt" && v < l) || (op == "le" && v <= l)) }'; then
    verdicts+=("  met     $description: $shown")
  else
    verdicts+=("  MISSED  $description: $shown")
    missed=$((missed + 1))
  fi
}

# header TITLE BASELINE-NAME: the head of a section's table.
header() {
  echo
  echo "== $1"
  printf '  %-28s %12s %12s %8s   %s\n' "" "best" "$2" "ratio" "median, worst"
}

# row LABEL UNIT BEST BASELINE MEDIAN WORST: one line of a section's table; BASELINE empty for
# the baseline itself.
row() {
  awk -v label="$1" -v unit="$2" -v best="$3" -v base="$4" -v median="$5" -v worst="$6" 'BEGIN {
    shown_base = base == "" ? "(baseline)" : sprintf("%.1f %s", base, unit)
    ratio = base == "" ? "" : sprintf("%.2fx", best / base)
    printf "  %-28s %9.1f %-2s %12s %8s   %.1f, %.1f\n", label, best, unit, shown_base, ratio, median, worst
  }'
}

# ---- Native benchmarks (Google Benchmark, Release build) ----

native_json="$build/native.json"
native_table="$build/native.tsv"

run_native_benchmarks() {
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DREELSTART_BENCH=ON -DREELSTART_TESTS=OFF >/dev/null
  cmake --build "$build" -j2 --target reelstart_bench >/dev/null
  echo "Running the native benchmarks ($repetitions repetitions each, interleaved)..."
  "$build/reelstart_bench" --benchmark_repetitions="$repetitions" --benchmark_min_time="$min_time" \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_out="$native_json" --benchmark_out_format=json \
    >"$build/native.txt" 2>&1 || { cat "$build/native.txt"; exit 1; }
  if grep -q '"error_occurred": true' "$native_json"; then
    grep -B2 -A2 error_message "$native_json"
    exit 1
  fi
  # name <tab> field <tab> value, one line per figure of the JSON report.
  awk '/"name":/ { gsub(/[",]/, "", $2); name = $2 }
       /"(cpu_time|per_line|draw_calls)":/ { gsub(/[",:]/, "", $1); gsub(/,/, "", $2); print name "\t" $1 "\t" $2 }' \
    "$native_json" >"$native_table"
}

# native_figure RUN STATISTIC FIELD SCALE: a figure of the report, times SCALE.
native_figure() {
  awk -F'\t' -v name="$1_$2" -v field="$3" -v scale="$4" \
    '$1 == name && $2 == field { printf "%.6g\n", $3 * scale; found = 1 } END { exit !found }' "$native_table"
}

# native_row LABEL RUN FIELD SCALE UNIT [BASELINE-RUN]: prints the row and sets `best` and
# `ratio` (empty for the baseline). The best of the repetitions is the figure: a busy machine
# only ever adds time, so the best is the steadiest estimate of the code's own cost.
native_row() {
  local label=$1 run=$2 field=$3 scale=$4 unit=$5 base_run=${6:-} base=""
  best=$(native_figure "$run" min "$field" "$scale")
  ratio=""
  if [[ -n $base_run ]]; then
    base=$(native_figure "$base_run" min "$field" "$scale")
    ratio=$(awk -v a="$best" -v b="$base" 'BEGIN { printf "%.2f", a / b }')
  fi
  row "$label" "$unit" "$best" "$base" "$(native_figure "$run" median "$field" "$scale")" \
    "$(native_figure "$run" max "$field" "$scale")"
}

section_native_loading() {
  header "Native: loading at scale (MainWindow::loadConfiguration; time per movie line, fake file checks)" \
    "1,000 lines"
  native_row "1,000 lines" loadConfiguration/lines:1000 per_line 1e9 ns
  native_row "10,000 lines" loadConfiguration/lines:10000 per_line 1e9 ns loadConfiguration/lines:1000
  native_row "100,000 lines" loadConfiguration/lines:100000 per_line 1e9 ns loadConfiguration/lines:1000
  target "100,000 lines load in under 2 us per line" "$best" lt 2000 "$(printf '%.1f' "$best") ns"
}

section_native_painting() {
  header "Native: painting the title list (FlatListBox::paint, counting no-op canvas; CPU time per paint)" \
    "10 titles"
  native_row "10 titles" PaintTitleList/titles:10 cpu_time 1 ns
  native_row "100,000 titles" PaintTitleList/titles:100000 cpu_time 1 ns PaintTitleList/titles:10
  target "painting 100,000 titles takes at most 1.1x the time of 10" "$ratio" le 1.1 "${ratio}x"
  native_row "100,000 titles, scrolled" PaintTitleListScrolled/titles:100000 cpu_time 1 ns \
    PaintTitleList/titles:10
  target "the same scrolled halfway down" "$ratio" le 1.1 "${ratio}x"
  local calls=()
  for run in PaintTitleList/titles:10 PaintTitleList/titles:100000 PaintTitleListScrolled/titles:100000; do
    calls+=("$(native_figure "$run" median draw_calls 1)")
  done
  echo "  drawing calls per paint: ${calls[0]} with 10 titles, ${calls[1]} with 100,000," \
    "${calls[2]} scrolled halfway (no greyed-out arrow there)"
}

# ---- Windows program: start-up and size against a minimal window program ----

windows_build=build/windows
startup_runs=${STARTUP_RUNS:-12}

windows32_build=build/windows32

build_windows_programs() {
  cmake --preset windows >/dev/null
  cmake --build --preset windows --target Reelstart bench_minimal bench_startup >/dev/null
  # The disc's program is the 32-bit build: its size is the one that counts.
  cmake --preset windows32 >/dev/null
  cmake --build --preset windows32 --target Reelstart bench_minimal >/dev/null
}

# stats FILE: "median min max" of the numbers in FILE, one per line.
stats() {
  sort -n "$1" | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.1f %.1f %.1f\n", m, v[1], v[NR] }'
}

section_windows_startup() {
  echo
  echo "== Windows (under Wine here): start-up until the window is visible and painted, sample disc"
  source scripts/lib/wine.sh
  [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1 || start_private_display
  prepare_wine_prefix "$PWD/$windows_build"
  # A session of an earlier section may be ending by itself just now; a program started then can
  # fail without a word. The timer starts a session of its own.
  end_wine_session
  local disc="$PWD/$build/startup-disc"
  rm -rf "$disc" && mkdir -p "$disc" && cp -r sample-disc/. "$disc"/
  cp "$windows_build/Reelstart.exe" "$windows_build/bench_minimal.exe" "$disc"/
  echo "Starting each program $startup_runs times, interleaved..."
  wine "$windows_build/bench_startup.exe" "$startup_runs" "$(windows_path "$disc")" \
    MinimalWindow "$(windows_path "$disc/bench_minimal.exe")" \
    TMainForm "$(windows_path "$disc/Reelstart.exe")" >"$build/startup-lines.txt"
  tr -d '\r' <"$build/startup-lines.txt" >"$build/startup.txt"
  awk '$1 == "MinimalWindow" { print $2 }' "$build/startup.txt" >"$build/startup-minimal.txt"
  awk '$1 == "TMainForm" { print $2 }' "$build/startup.txt" >"$build/startup-reelstart.txt"
  read -r base_median base_min base_max < <(stats "$build/startup-minimal.txt")
  read -r median min max < <(stats "$build/startup-reelstart.txt")
  ratio=$(awk -v a="$median" -v b="$base_median" 'BEGIN { printf "%.2f", a / b }')
  printf '  %-28s %9s %-2s %12s %8s   %s\n' "" "median" "" "" "" "min, max"
  printf '  %-28s %9.1f ms %12s %8s   %.1f, %.1f\n' "minimal window" "$base_median" "(baseline)" "" "$base_min" "$base_max"
  printf '  %-28s %9.1f ms %9.1f ms %7sx   %.1f, %.1f\n' "Reelstart.exe" "$median" "$base_median" "$ratio" "$min" "$max"
  target "start-up within 1.15x of the minimal window program" "$ratio" le 1.15 "${ratio}x"
}

# imports EXE: the DLLs a program imports, comma-separated.
imports() {
  x86_64-w64-mingw32-objdump -p "$1" | awk '/DLL Name:/ { printf "%s%s", sep, $3; sep = ", " }'
}

# size_rows BUILD LABEL: the build's Reelstart.exe beside its minimal window program; sets `size`
# and `ratio`.
size_rows() {
  local build=$1 label=$2 base
  base=$(stat -c %s "$build/bench_minimal.exe")
  size=$(stat -c %s "$build/Reelstart.exe")
  ratio=$(awk -v a="$size" -v b="$base" 'BEGIN { printf "%.2f", a / b }')
  echo "  $label"
  printf '  %-28s %9.1f KB %12s\n' "minimal window" "$(awk -v b="$base" 'BEGIN { print b / 1024 }')" "(baseline)"
  printf '  %-28s %9.1f KB %9.1f KB %7sx\n' "Reelstart.exe" "$(awk -v b="$size" 'BEGIN { print b / 1024 }')" \
    "$(awk -v b="$base" 'BEGIN { print b / 1024 }')" "$ratio"
  echo "  minimal window imports: $(imports "$build/bench_minimal.exe")"
  echo "  Reelstart.exe imports:  $(imports "$build/Reelstart.exe")"
}

section_windows_size() {
  echo
  echo "== Windows: program size and imported DLLs (each build beside its own minimal window program)"
  printf '  %-28s %12s %12s %8s\n' "" "size" "minimal window" "ratio"
  size_rows "$windows32_build" "32-bit x86 (the disc's program)"
  target "the disc's 32-bit Reelstart.exe at most $((release_size_limit / 1024)) KB" "$size" le "$release_size_limit" \
    "$(awk -v b="$size" 'BEGIN { printf "%.1f", b / 1024 }') KB, ${ratio}x the minimal program"
  size_rows "$windows_build" "x86-64 (the build of the end-to-end tests)"
  local unexpected
  # The DLLs beyond those every Windows has (scripts/lib/release.sh).
  unexpected=$( (foreign_dlls "$windows32_build/Reelstart.exe"; foreign_dlls "$windows_build/Reelstart.exe") |
    sort -u | tr '\n' ' ')
  target "no DLL beyond those every Windows has" "$([ -z "$unexpected" ] && echo 0 || echo 1)" lt 1 \
    "${unexpected:-none}"
  # What the program does not need for its window is bound when first used, from the system folder.
  local beyond
  beyond=$(comm -23 <(imports "$windows32_build/Reelstart.exe" | tr ',' '\n' | tr -d ' ' | tr 'A-Z' 'a-z' | sort) \
                    <(imports "$windows32_build/bench_minimal.exe" | tr ',' '\n' | tr -d ' ' | tr 'A-Z' 'a-z' | sort) |
           tr '\n' ' ')
  target "the 32-bit Reelstart.exe imports only what the minimal window program imports" \
    "$([ -z "$beyond" ] && echo 0 || echo 1)" lt 1 "${beyond:-nothing more}"
}

# ---- JPEG: the program's decoder against libjpeg-turbo, and the checker's picture loading ----

jpeg_repetitions=${JPEG_REPETITIONS:-5}

section_jpeg() {
  cmake --build "$build" -j2 --target jpeg_bench >/dev/null
  local pictures="$build/bench-jpeg" table="$build/jpeg.tsv"
  echo
  echo "== JPEG: decoding generated photos into 32-bit pixels, against libjpeg-turbo (processor time, best of $jpeg_repetitions)"
  "$build/jpeg_bench" "$jpeg_repetitions" "$pictures"/*.jpg >"$table"
  printf '  %-26s %9s %9s %6s   %9s %9s %6s   %s\n' "" "time" "libjpeg" "ratio" "peak" "libjpeg" "ratio" \
    "peak allowed (pixels + 10 %, + coefficients)"
  local name width height pixels coefficients ours ours_median theirs theirs_median ours_peak theirs_peak
  local worst_baseline=0 worst_progressive=0 memory_over=0 memory_worst=""
  while IFS=$'\t' read -r name width height pixels coefficients ours ours_median theirs theirs_median ours_peak theirs_peak; do
    local allowed ratio peak_ratio
    allowed=$(awk -v p="$pixels" -v c="$coefficients" -v n="$name" \
      'BEGIN { printf "%.1f", p * 1.1 + (n ~ /^progressive/ ? c : 0) }')
    ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')
    peak_ratio=$(awk -v a="$ours_peak" -v b="$theirs_peak" 'BEGIN { printf "%.2f", a / b }')
    printf '  %-26s %6.0f ms %6.0f ms %5sx   %6.1f MB %6.1f MB %5sx   %s MB\n' "${name%.jpg}" "$ours" "$theirs" \
      "$ratio" "$ours_peak" "$theirs_peak" "$peak_ratio" "$allowed"
    if [[ $name == progressive* ]]; then
      worst_progressive=$(awk -v a="$ratio" -v b="$worst_progressive" 'BEGIN { print (a > b ? a : b) }')
    else
      worst_baseline=$(awk -v a="$ratio" -v b="$worst_baseline" 'BEGIN { print (a > b ? a : b) }')
    fi
    if awk -v a="$ours_peak" -v l="$allowed" 'BEGIN { exit !(a > l) }'; then
      memory_over=1
      memory_worst="${name%.jpg}: $ours_peak MB, allowed $allowed MB"
    fi
  done <"$table"
  target "baseline JPEG within 3x libjpeg-turbo's time" "$worst_baseline" le 3 "worst ${worst_baseline}x"
  target "progressive JPEG within 2x libjpeg-turbo's time" "$worst_progressive" le 2 "worst ${worst_progressive}x"
  target "JPEG peak memory within the pixels + 10 % (+ coefficients when progressive)" "$memory_over" lt 1 \
    "${memory_worst:-every picture}"

}

# ---- The checker: ReelstartCheck as the README has authors build it, on 12-megapixel covers ----

# A camera photo that no one here made: 4224 x 3168 (13.4 megapixels, progressive, 4:2:2) from
# Debian's lomiri-wallpapers-16.04, taken from the corpus of scripts/jpeg-corpus.sh when it is
# there, else from the package itself (downloaded and unpacked in the build folder only).
camera_photo() {
  local name=lomiri-wallpapers-16.04--usr_share_backgrounds_Dragonfly_by_Bolly.jpg
  local corpus=${JPEG_CORPUS:-$HOME/.cache/reelstart/jpeg-corpus} kept="$build/checker-photo/$name"
  if [ -s "$corpus/$name" ]; then echo "$corpus/$name"; return; fi
  if [ ! -s "$kept" ]; then
    local work; work=$(mktemp -d)
    (cd "$work" && { apt-get download -qq lomiri-wallpapers-16.04 >/dev/null 2>&1 ||
                     { apt-get update -qq >/dev/null 2>&1; apt-get download -qq lomiri-wallpapers-16.04 >/dev/null 2>&1; }; } &&
     dpkg-deb -x lomiri-wallpapers-16.04_*.deb unpacked) || true
    mkdir -p "$build/checker-photo"
    cp "$work/unpacked/usr/share/backgrounds/Dragonfly_by_Bolly.jpg" "$kept" 2>/dev/null || true
    rm -rf "$work"
  fi
  [ -s "$kept" ] && echo "$kept"
}

# best_processor_ms REPETITIONS COMMAND...: the least processor time (user and system) of the runs.
best_processor_ms() {
  python3 - "$@" <<'PYTHON'
import os, subprocess, sys
best = None
for _ in range(int(sys.argv[1])):
    child = subprocess.Popen(sys.argv[2:], stdout=subprocess.DEVNULL)
    _, _, usage = os.wait4(child.pid, 0)
    ms = (usage.ru_utime + usage.ru_stime) * 1000
    best = ms if best is None else min(best, ms)
print("%.1f" % best)
PYTHON
}

section_checker() {
  cmake --preset checker >/dev/null
  cmake --build --preset checker >/dev/null
  local checker=build/checker/ReelstartCheck
  echo
  echo "== ReelstartCheck (the checker preset) on a disc with a 12-megapixel cover and two titles, against the"
  echo "   decode of the cover alone (processor time, best of $jpeg_repetitions)"
  printf '  %-34s %9s %9s %6s   %s\n' "" "time" "decode" "ratio" ""
  local photo covers=("$build/bench-jpeg/baseline-420-12mp.jpg")
  if ((!smoke)); then
    photo=$(camera_photo) && covers+=("$photo") || echo "  (the camera photo could not be fetched: the generated photo only)"
  fi
  local cover label disc decode check preview png width height raw
  for cover in "${covers[@]}"; do
    [[ $cover == *Dragonfly* ]] && label="camera photo 4224 x 3168" || label="generated 4000 x 3000"
    disc="$build/checker-disc"
    rm -rf "$disc" && mkdir -p "$disc"
    cp "$cover" "$disc/cover.jpg" && : >"$disc/one.avi" && : >"$disc/two.avi"
    printf '[Movies]\r\nOne=one.avi\r\nTwo=two.avi\r\n[Picture]\r\ncover.jpg\r\n[Options]\r\nshowlist\r\nshowclose1\r\n' \
      >"$disc/Configuration.ini"
    decode=$("$build/jpeg_bench" "$jpeg_repetitions" "$cover" | awk -F'\t' '{ print $6 }')
    check=$(best_processor_ms "$jpeg_repetitions" "$checker" --quiet "$disc")
    preview=$(best_processor_ms "$jpeg_repetitions" "$checker" --quiet --preview "$build/checker-preview.png" "$disc")
    read -r width height < <("$checker" "$disc" | sed -n 's/^Window: \([0-9]*\) x \([0-9]*\) pixels.*/\1 \2/p')
    png=$(stat -c %s "$build/checker-preview.png")
    raw=$((width * height * 4))
    local check_ratio preview_ratio png_ratio
    check_ratio=$(awk -v a="$check" -v b="$decode" 'BEGIN { printf "%.2f", a / b }')
    preview_ratio=$(awk -v a="$preview" -v b="$decode" 'BEGIN { printf "%.2f", a / b }')
    png_ratio=$(awk -v a="$png" -v b="$raw" 'BEGIN { printf "%.2f", a / b }')
    echo "  $label:"
    printf '  %-34s %6.0f ms %6.0f ms %5sx\n' "  the whole check" "$check" "$decode" "$check_ratio"
    printf '  %-34s %6.0f ms %6.0f ms %5sx\n' "  the check and its preview" "$preview" "$decode" "$preview_ratio"
    printf '  %-34s %6.1f MB %6.1f MB %5sx   (the PNG of the %s x %s window, against its raw pixels)\n' \
      "  the preview's PNG" "$(awk -v b="$png" 'BEGIN { print b / 1e6 }')" "$(awk -v b="$raw" 'BEGIN { print b / 1e6 }')" \
      "$png_ratio" "$width" "$height"
    target "ReelstartCheck adds at most a tenth to the decode ($label)" "$check_ratio" le 1.1 "${check_ratio}x"
    # The preview's cost follows the window's pixels, not the cover's coding: it is held to the
    # decode of the camera photo, a cover as authors have them (a progressive file, slower to
    # decode than the generated baseline one, beside which the same preview costs more times its decode).
    if [[ $cover == *Dragonfly* ]]; then
      target "ReelstartCheck with its preview within 4x the decode ($label)" "$preview_ratio" le 4 "${preview_ratio}x"
    fi
    target "the preview's PNG at most 40 % of the raw pixels ($label)" "$png_ratio" le 0.4 "${png_ratio}x"
  done
}

# ---- The checker at scale: big discs against a small one, in the same run ----

# The optimised checker on the discs of bench/make-checker-discs.py: a 600-title catalogue, 1,000
# mistyped lines and 10,000 files on the disc, each held to the small disc; 800 mistyped lines
# held to 200, so that the cost follows the disc and not its square.
section_checker_scale() {
  local discs="$build/checker-discs" checker=build/checker/ReelstartCheck
  python3 bench/make-checker-discs.py "$discs"
  echo
  echo "== ReelstartCheck at scale, against a small disc (processor time, best of $jpeg_repetitions)"
  printf '  %-34s %9s %9s %6s\n' "" "time" "baseline" "ratio"
  local small typos200 name label time base ratio
  small=$(best_processor_ms "$jpeg_repetitions" "$checker" --quiet "$discs/small")
  typos200=$(best_processor_ms "$jpeg_repetitions" "$checker" --quiet "$discs/typos-200")
  printf '  %-34s %6.0f ms %9s\n' "small disc (10 titles, 2 mistakes)" "$small" "(baseline)"
  while read -r name base label; do
    time=$(best_processor_ms "$jpeg_repetitions" "$checker" --quiet "$discs/$name")
    [[ $base == small ]] && base=$small || base=$typos200
    ratio=$(awk -v a="$time" -v b="$base" 'BEGIN { printf "%.2f", a / b }')
    printf '  %-34s %6.0f ms %6.0f ms %5sx\n' "$label" "$time" "$base" "$ratio"
    if [[ $name == typos-800 ]]; then
      target "800 mistyped lines within 5x 200" "$ratio" le 5 "${ratio}x"
    else
      target "$label within 15x the small disc" "$ratio" le 15 "${ratio}x"
    fi
  done <<'LIST'
titles-600 small 600-title catalogue
typos-1000 small 1,000 mistyped lines
files-10000 small 10,000 files, 100 movies missing
typos-800 typos-200 800 mistyped lines (against 200)
LIST
}

# ---- Hostile pictures: files built to make loading work far beyond their size ----

# The optimised checker loading each file of bench/make-hostile-pictures.py from a disc of its
# own, against a normal picture of the same pixel count in the same run. A bitmap or metafile that
# only claims 30000 x 30000 pixels is held to a normal 4096 x 4096 bitmap: a real picture of its
# claimed size would be a file of 900 MB, and the claim alone must cost nothing.
section_hostile() {
  local pictures="$build/hostile"
  python3 bench/make-hostile-pictures.py "$pictures"
  echo
  echo "== Hostile pictures: ReelstartCheck loading each, against a normal picture of the same size"
  echo "   (processor time, best of $jpeg_repetitions; the file's size in brackets)"
  printf '  %-44s %9s %9s %6s\n' "" "time" "normal" "ratio"
  local name normal label base time ratio
  while read -r name normal label; do
    base=$(hostile_load_ms "$pictures/$normal")
    time=$(hostile_load_ms "$pictures/$name")
    ratio=$(awk -v a="$time" -v b="$base" 'BEGIN { printf "%.2f", a / b }')
    printf '  %-44s %6.0f ms %6.0f ms %5sx   against %s\n' \
      "$label ($(awk -v b="$(stat -c %s "$pictures/$name")" 'BEGIN { printf (b < 10240 ? "%d bytes" : "%.0f KB"), (b < 10240 ? b : b / 1024) }'))" \
      "$time" "$base" "$ratio" "$normal"
    target "loading $label within 3x a normal picture" "$ratio" le 3 "${ratio}x"
  done <<'LIST'
jpeg-rescans-400.jpg normal-8192x4096.jpg JPEG 8192x4096, 400 empty rescans
jpeg-rescans-5000.jpg normal-8192x4096.jpg JPEG 8192x4096, 5000 empty rescans
jpeg-refinements.jpg normal-4096x4096.jpg JPEG 4096x4096, longest progression
bmp-rle8-claims.bmp normal-4096x4096.bmp RLE8 claiming 30000x30000
bmp-rle4-claims.bmp normal-4096x4096.bmp RLE4 claiming 30000x30000
bmp-rle8-lines.bmp normal-4096x4096.bmp RLE8 30000x30000, 480 line ends
wmf-claims.wmf normal-4096x4096.bmp WMF claiming 32767x32767
jpeg-fill-1mb.jpg normal-512x65500.jpg JPEG 512x65500, 1 MB of fill bytes
jpeg-fill-4mb.jpg normal-512x65500.jpg JPEG 512x65500, 4 MB of fill bytes
LIST
}

# hostile_load_ms PICTURE: the checker's best processor time on a disc with that picture.
hostile_load_ms() {
  local disc="$build/hostile-disc" extension=${1##*.}
  rm -rf "$disc" && mkdir -p "$disc"
  cp "$1" "$disc/cover.$extension" && : >"$disc/one.avi"
  printf '[Movies]\r\nOne=one.avi\r\n[Picture]\r\ncover.%s\r\n[Options]\r\nshowlist\r\n' "$extension" \
    >"$disc/Configuration.ini"
  best_processor_ms "$jpeg_repetitions" build/checker/ReelstartCheck --quiet "$disc"
}

# ---- The disc image: ReelstartCheck --image against copying the folder ----

# A 1 GB disc folder (ten 100 MB movies of random bytes, a cover, Configuration.ini) written as a
# disc image by the optimised checker, against `cp -r` of the same folder, in the same run: both
# read and write the same gigabyte, so the image is held to what the disk itself allows.
section_image() {
  local disc="$build/image-disc" out="$build/image-out" i image copy ratio
  rm -rf "$disc" "$out" && mkdir -p "$disc/movies" "$out"
  for i in 0 1 2 3 4 5 6 7 8 9; do head -c 100000000 /dev/urandom >"$disc/movies/movie $i.avi"; done
  cp sample-disc/cover.jpg "$disc/" && printf '[Movies]\r\nOne=movies\\movie 0.avi\r\n' >"$disc/Configuration.ini"
  image=$(best_elapsed_ms 3 "$out" build/checker/ReelstartCheck --quiet --image "$out/disc.iso" "$disc")
  [[ $(stat -c %s "$out/disc.iso" 2>/dev/null || echo 0) -gt 1000000000 ]] || { echo "no disc image was written"; exit 1; }
  copy=$(best_elapsed_ms 3 "$out" cp -r "$disc" "$out/copy")
  ratio=$(awk -v a="$image" -v b="$copy" 'BEGIN { printf "%.2f", a / b }')
  echo
  echo "== ReelstartCheck --image on a 1 GB folder, against cp -r of the folder (elapsed time, best of 3)"
  printf '  %-34s %9s %9s %6s\n' "" "image" "cp -r" "ratio"
  printf '  %-34s %6.0f ms %6.0f ms %5sx\n' "1 GB, ten movies" "$image" "$copy" "$ratio"
  target "writing the disc image within 1.5x copying the folder" "$ratio" le 1.5 "${ratio}x"
  rm -rf "$disc" "$out"
}

# best_elapsed_ms REPETITIONS OUTPUT-FOLDER COMMAND...: the least elapsed time of the runs, the
# output folder emptied (and written to disk) before each.
best_elapsed_ms() {
  local repetitions=$1 out=$2 best="" start end i
  shift 2
  for ((i = 0; i < repetitions; i++)); do
    rm -rf "${out:?}"/* && sync
    start=$(date +%s%N)
    "$@" >/dev/null || true  # the checker's warnings about the disc (status 1) are no failure here
    end=$(date +%s%N)
    local ms=$(((end - start) / 1000000))
    [[ -z $best || $ms -lt $best ]] && best=$ms
  done
  echo "$best"
}

print_verdict() {
  echo
  echo "== Verdict"
  printf '%s\n' "${verdicts[@]}"
  if ((missed)); then
    echo "VERDICT: $missed of ${#verdicts[@]} targets missed"
  else
    echo "VERDICT: all ${#verdicts[@]} targets met"
  fi
}

# ---- Main ----

((smoke)) || scripts/install-deps.sh
mkdir -p "$build"
run_native_benchmarks
section_native_loading
section_native_painting
section_jpeg
section_checker
section_checker_scale
for part in bench/preview-memory.sh bench/wine-checker.sh; do source "$part"; done  # rows of their own
section_hostile
section_image
build_windows_programs
section_windows_startup
section_windows_size
print_verdict
if ((smoke)); then
  echo "(a smoke run: every benchmark built and ran once; its figures are not judged)"
  exit 0
fi
((missed == 0))
