#!/usr/bin/env bash
# Runs the Windows tests (platform layer, the checker's preview, end-to-end runs of Reelstart.exe)
# N times in a row under Wine on a private virtual display, while two busy loops keep both CPU
# cores loaded, then prints for every test case how many of the runs it failed in.
#
#   scripts/stress-tests.sh [--no-load] [--fresh-prefix] [N]     (N defaults to 10)
#
# --no-load runs without the busy loops; --fresh-prefix makes a new Wine prefix before every run,
# as a first run on a new machine has (the prefix is then made while the load runs). Each run's
# reports and output are kept in
# build/stress/run-K (GoogleTest XML per test program, CTest's output). Exits non-zero when any
# run failed.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/wine.sh

load=1
fresh=0
runs=10
for arg in "$@"; do
  case "$arg" in
    --no-load) load=0 ;;
    --fresh-prefix) fresh=1 ;;
    ''|*[!0-9]*) echo "usage: scripts/stress-tests.sh [--no-load] [--fresh-prefix] [N]" >&2; exit 2 ;;
    *) runs=$arg ;;
  esac
done

scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows

start_private_display
prepare_wine_prefix "$PWD/build/windows"

out=$PWD/build/stress
rm -rf "$out" && mkdir -p "$out"

busy=()
stop_load() {
  if ((${#busy[@]})); then kill "${busy[@]}" 2>/dev/null || true; wait "${busy[@]}" 2>/dev/null || true; fi
  busy=()
}
if ((load)); then
  for _ in 1 2; do
    ( while :; do :; done ) &
    busy+=($!)
  done
  # The display's clean-up (set by start_private_display) runs too.
  trap 'stop_load; end_wine_session; stop_private_display' EXIT
fi

echo "Running the Windows tests $runs times $( ((load)) && echo "with both cores loaded" || echo "without load")$( ((fresh)) && echo ", each in a new Wine prefix")"
failed_runs=0
for ((k = 1; k <= runs; k++)); do
  dir=$out/run-$k
  mkdir -p "$dir"
  start=$(date +%s)
  if ((fresh)); then
    end_wine_session
    rm -rf "$WINEPREFIX"
    prepare_wine_prefix "$PWD/build/windows" >/dev/null
  fi
  # GoogleTest writes one XML report per test program into the folder (a Windows path for Wine).
  if GTEST_OUTPUT="xml:Z:${dir//\//\\}\\" ctest --preset windows -V >"$dir/ctest.log" 2>&1; then
    verdict=passed
  else
    verdict=FAILED
    failed_runs=$((failed_runs + 1))
  fi
  # A test program that crashed or timed out leaves no report: CTest's own line tells which.
  grep -E '^ *[0-9]+/[0-9]+ Test +#' "$dir/ctest.log" | grep -vE ' Passed ' |
    sed -E 's/.*Test +#[0-9]+: ([^ ]+) .*/\1/' >"$dir/programs-failed" || true
  echo "run $k/$runs: $verdict in $(( $(date +%s) - start )) s"
done
stop_load

# One line per test case and run: "Suite.Name 0|1" (1 = failed), from every report.
for ((k = 1; k <= runs; k++)); do
  dir=$out/run-$k
  for report in "$dir"/*.xml; do
    [ -f "$report" ] || continue
    awk '
      /<testcase / {
        match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7)
        match($0, /classname="[^"]*"/); suite = substr($0, RSTART + 11, RLENGTH - 12)
        current = suite "." name; failed = 0
        if ($0 ~ /\/>[ \t\r]*$/) { print current, 0; current = "" }
        next
      }
      /<failure/ && current != "" { failed = 1 }
      /<\/testcase>/ && current != "" { print current, failed; current = "" }
    ' "$report"
  done
  while read -r program; do
    # CTest's "wine/e2e" is the program test_wine_e2e.
    [ -n "$program" ] && [ ! -f "$dir/test_${program//\//_}.xml" ] && echo "[$program:no-report] 1"
  done <"$dir/programs-failed"
done >"$out/cases"

echo
echo "Failures per test case over $runs runs:"
awk -v runs="$runs" '
  { seen[$1] += 1; failed[$1] += $2 }
  END {
    for (c in seen) printf "%6d / %-3d %s\n", failed[c], runs, c
  }' "$out/cases" | sort -k1,1nr -k4 | awk '
  { print; n += 1; if ($1 > 0) bad += 1 }
  END { printf "%d test cases, %d with failures\n", n, bad }'
echo "Reports and logs: $out"
((failed_runs == 0))
