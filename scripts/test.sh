#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the native unit tests (with
# address, leak and undefined-behaviour sanitizers), the Windows tests (platform layer and
# end-to-end runs of Reelstart.exe) under Wine on a private virtual display, the README's first
# command (scripts/run-sample.sh) without a display, every benchmark once as a smoke run
# (scripts/bench.sh --smoke), a short fuzzing run, then the 32-bit run (scripts/test-32bit.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/wine.sh

scripts/install-deps.sh

cmake --preset native >/dev/null
cmake --build --preset native
cmake --preset windows >/dev/null
cmake --build --preset windows
# The disc's program is the 32-bit build of the same sources: built here and run at the end
# (scripts/test-32bit.sh); the kit's build of it is held to its size limit (scripts/make-kit.sh).
cmake --preset windows32 >/dev/null
cmake --build --preset windows32 --target Reelstart

start_private_display
prepare_wine_prefix "$PWD/build/windows"

status=0
# The author's kit, built as it is published (its own build folder, a clean environment; the
# programs held to the release's facts, scripts/lib/release.sh), and its contents checked.
{ scripts/make-kit.sh && python3 scripts/kit/check-kit.py build/kit/Reelstart-*.zip; } || status=1
ctest --preset native || status=1
ctest --preset windows || status=1
end_wine_session
# The README's first command, as on a machine without a display: it must end by itself, within a
# time limit, even with its output read through a pipe (nothing of Wine's may keep that open),
# and its picture must show the sample disc's window.
echo "== scripts/run-sample.sh without a display"
if timeout 600 bash -c 'env -u DISPLAY scripts/run-sample.sh </dev/null 2>&1 | cat; exit "${PIPESTATUS[0]}"'; then
  scripts/check-sample-picture.sh reelstart-sample.png || status=1
  left=$(wine_environment "$PWD/build/windows/sample-prefix" && wine_session_processes)
  [ -z "$left" ] || { echo "FAILED: Wine processes $(echo $left) of scripts/run-sample.sh are still running"; status=1; }
  # What it relies on when a Wine program does not end: end_wine_session ends a session whose
  # program (a command prompt waiting for input that never comes) would run on.
  holder=$(mktemp -u) && mkfifo "$holder"
  left=$(wine_environment "$PWD/build/windows/sample-prefix" &&
         exec {input}<>"$holder" && { wine cmd <"$holder" >/dev/null 2>&1 & } && sleep 5 &&
         end_wine_session && wine_session_processes)
  rm -f "$holder"
  [ -z "$left" ] || { echo "FAILED: end_wine_session left Wine processes $(echo $left) running"; status=1; }
else
  echo "FAILED: scripts/run-sample.sh failed or did not end within 600 s (status $?)"
  status=1
fi
# Every benchmark built (in Release, build/bench) and run once, briefly, on the display and Wine
# prefix of the tests: a smoke run, no figure judged (scripts/bench.sh measures them).
echo "== scripts/bench.sh --smoke"
if ! scripts/bench.sh --smoke; then
  echo "FAILED: a benchmark did not build or run (scripts/bench.sh --smoke)"
  status=1
fi
end_wine_session
# A short bounded fuzzing run (20 seconds a target, under two and a half minutes in all) of the
# configuration loader, the picture checks, the JPEG decoder (what it says, and what it costs on
# pictures as large as the program allows), the checker on any disc folder and the preview's
# deflater.
scripts/fuzz.sh 20 || status=1
# The 32-bit run: the disc's Reelstart.exe and the 32-bit platform tests under an emulated 32-bit
# Wine (scripts/test-32bit.sh, docs/32-bit-windows.md says more): about 5 minutes more, 7 to 8 on a fresh
# machine. Bounded, so that a hang cannot hold this command up; whatever of its Wine session is
# left is ended.
echo "== scripts/test-32bit.sh"
if ! timeout -k 30 1200 scripts/test-32bit.sh; then
  echo "FAILED: scripts/test-32bit.sh failed or did not end within 1200 s"
  status=1
fi
(wine_environment "$PWD/build/windows32/wineprefix" win32 && end_wine_session)
exit $status
