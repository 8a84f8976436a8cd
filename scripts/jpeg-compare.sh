#!/usr/bin/env bash
# Compares the program's JPEG decoder with libjpeg on every file of the real-file corpus that
# scripts/jpeg-corpus.sh gathers: prints the files that differ most, the files only one side
# refuses, and the time ratios. Not part of the test command (the corpus is downloaded); skips,
# saying so, when the corpus folder is absent.
#
#   scripts/jpeg-compare.sh [folder]     (default: $JPEG_CORPUS, else ~/.cache/reelstart/jpeg-corpus)
#
# Exits non-zero when a picture both decode differs by more than 3 levels anywhere, or when the
# decoder refuses a file libjpeg reads to its end. BUILD_DIR overrides the build directory
# (default build/bench, a Release build).
set -euo pipefail
cd "$(dirname "$0")/.."

folder=${1:-${JPEG_CORPUS:-$HOME/.cache/reelstart/jpeg-corpus}}
if [[ ! -d $folder ]] || [[ -z $(find "$folder" -maxdepth 1 -type f -print -quit) ]]; then
  echo "jpeg-compare: SKIPPED, no corpus at $folder (scripts/jpeg-corpus.sh gathers one)"
  exit 0
fi
build=${BUILD_DIR:-build/bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DREELSTART_BENCH=ON -DREELSTART_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target jpeg_compare >/dev/null
table="$build/jpeg-compare.tsv"
find "$folder" -maxdepth 1 -type f -print0 | sort -z | xargs -0 "$build/jpeg_compare" >"$table"

awk -F'\t' '
  function short(path) { sub(/.*\//, "", path); return path }
  {
    files++
    ours_ms += $7; theirs_ms += $8
    if ($2 == "picture" && $3 == "picture") {
      both++
      if ($4 == "size") { size_differs++; next }
      if ($4 <= 3) within++; else if ($4 <= 8) near++; else far++
      line[both] = sprintf("%5s %8s %9s   %s", $4, $5, $6, short($1))
      key[both] = $4 * 1000000 + $6
      ratio = $8 > 0 ? $7 / $8 : 0
      if ($8 >= 5 && ratio > worst_ratio) { worst_ratio = ratio; worst_ratio_file = short($1) }
      if ($8 >= 5) { big_ours += $7; big_theirs += $8 }
    } else if ($2 == $3 || ($2 != "picture" && $3 != "picture")) {
      both_refuse++
      refused[both_refuse] = sprintf("ours: %s; libjpeg: %s   %s", $2, $3, short($1))
    } else {
      one_side++
      one[one_side] = sprintf("ours: %s; libjpeg: %s   %s", $2, $3, short($1))
      if ($3 == "picture") ours_only_refuses++
    }
  }
  END {
    printf "== JPEG decoder against libjpeg on %d real files\n", files
    printf "  both give a picture:          %d (%d within 3 levels everywhere, %d within 8, %d beyond 8, %d of another size)\n", both, within, near, far, size_differs
    printf "  both refuse or do not show:   %d\n", both_refuse
    printf "  only one side refuses:        %d\n", one_side
    n = both; for (i = 1; i <= n; i++) order[i] = i
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (key[order[j]] > key[order[i]]) { t = order[i]; order[i] = order[j]; order[j] = t }
    print ""
    print "  worst differences (max level, mean level, pixels more than 3 off):"
    for (i = 1; i <= n && i <= 10; i++) print "    " line[order[i]]
    if (one_side) { print ""; print "  refused by one side only:"; for (i = 1; i <= one_side; i++) print "    " one[i] }
    if (both_refuse) { print ""; print "  refused (or not shown) by both:"; for (i = 1; i <= both_refuse; i++) print "    " refused[i] }
    print ""
    printf "  processor time, all files: ours %.0f ms, libjpeg %.0f ms, ratio %.2fx\n", ours_ms, theirs_ms, (theirs_ms > 0 ? ours_ms / theirs_ms : 0)
    if (big_theirs > 0) printf "  files of 5 ms and more for libjpeg: ratio %.2fx, worst %.2fx (%s)\n", big_ours / big_theirs, worst_ratio, worst_ratio_file
    exit (far + near + size_differs + ours_only_refuses) > 0
  }' "$table"
