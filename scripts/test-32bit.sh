#!/usr/bin/env bash
# The 32-bit run: builds the disc's 32-bit Reelstart.exe (build/windows32) and tries it under
# Wine's 32-bit part, private to this checkout (scripts/wine32.sh; the system's Wine is never
# changed), on a private virtual display, in a 32-bit Wine prefix:
#  - the Windows tests of the platform layer, of the program's resources and of the window's icon,
#    built 32-bit;
#  - a start-up smoke of Reelstart.exe: its window shown on the sample disc and saved as a
#    screenshot (build/windows32/reelstart-32bit.png), then the end-to-end cases, built 32-bit, of
#    the one-copy guard (a second copy ends), the error box for a missing Configuration.ini, the
#    player prompt and what it remembers in the registry.
# 32-bit programs run under emulation here (about ten times slower), so the run takes several
# minutes; the x86-64 build carries the whole end-to-end suite (scripts/test.sh).
#
#   scripts/test-32bit.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

# The end-to-end cases of the smoke.
smoke_cases=(
  'Startup.OneCopyPerProgramFileName'
  'ConfigurationFile.UnreadableGivesTheErrorBoxAndAppliesNothing'
  'Player.*'
  'PlayerRights.*'
)

scripts/install-deps.sh
scripts/wine32.sh prepare

build=build/windows32
cmake --preset windows32 >/dev/null
cmake --build --preset windows32 --target Reelstart test_wine_platform test_wine_resources \
  test_wine_host test_wine_e2e e2e_shot

start_private_display
export WINEPREFIX=$PWD/$build/wineprefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Every Wine program of the run ends before the display does.
trap 'wineserver -k 2>/dev/null || true; kill "$REELSTART_XVFB_PID" 2>/dev/null || true' EXIT
scripts/wine32.sh prefix "$WINEPREFIX"
scripts/wine32.sh session
# Under emulation a 32-bit Wine process now and then faults while it exits, after its work is
# done; qemu reports each such fault on its own line. The exit codes below are what counts.
quiet() { grep -v '^qemu: uncaught target signal' || true; }

status=0
echo "== Platform, resource and window icon tests (32-bit)"
ctest --preset windows32 -R '^wine/(platform|resources|host)$' 2>&1 | quiet || status=1

echo "== Start-up smoke (32-bit): the sample disc's window"
shot=$PWD/$build/reelstart-32bit.png
rm -f "$shot"
disc=$PWD/$build/sample-disc
rm -rf "$disc" && mkdir -p "$disc" && cp -r sample-disc/. "$disc"/ && cp "$build/Reelstart.exe" "$disc"/
i686-w64-mingw32-objdump -f "$disc/Reelstart.exe" | grep -q 'file format pei-i386' ||
  { echo "FAILED: Reelstart.exe is not a 32-bit x86 program"; status=1; }
if REELSTART_BUILD=$PWD/$build REELSTART_EXE=$disc/Reelstart.exe \
     scripts/wine32.sh run scripts/screenshot.sh "$disc" "$shot" 2>&1 | quiet | tee "$build/smoke.txt" &&
   grep -q '^Saved the window' "$build/smoke.txt" && [ -s "$shot" ]; then
  echo "window shown and saved as $shot"
else
  echo "FAILED: the 32-bit program showed no window on the sample disc"
  status=1
fi

echo "== Start-up smoke (32-bit): end-to-end cases"
filter=$(IFS=:; echo "${smoke_cases[*]}")
GTEST_FILTER=$filter ctest --preset windows32 -R '^wine/e2e' 2>&1 | quiet || status=1

if ((status)); then echo "32-bit run: FAILED"; else echo "32-bit run: passed"; fi
exit $status
