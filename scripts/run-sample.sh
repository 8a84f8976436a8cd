#!/usr/bin/env bash
# Installs what is missing, builds the disc's 32-bit Reelstart.exe and runs it on the sample disc
# (or the disc folder given), as a disc would: the folder is copied with Reelstart.exe beside
# Configuration.ini and shown to Wine as drive S:. The 32-bit program runs under Wine's 32-bit
# part, private to this checkout (scripts/wine32.sh), in a 32-bit prefix. On a machine with a
# display the window appears there; without one it runs on a private virtual display and a
# screenshot of the window is saved as reelstart-sample.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
source scripts/wine32.sh
disc=$(realpath "${1:-sample-disc}")
[ -d "$disc" ] || { echo "run-sample.sh: no disc folder $disc" >&2; exit 1; }

scripts/install-deps.sh
scripts/wine32.sh prepare
build=$PWD/build/windows32
cmake --preset windows32 >/dev/null
cmake --build --preset windows32 --target Reelstart e2e_shot

run=$PWD/build/sample-run
rm -rf "$run" && mkdir -p "$run"
cp -r "$disc"/. "$run"/ && cp "$build/Reelstart.exe" "$run"/

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  scripts/wine32.sh prefix "$build/wineprefix"
  export WINEPREFIX=$build/wineprefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  ln -sfn "$run" "$WINEPREFIX/dosdevices/s:"
  echo "Running Reelstart from drive S: ($run); close it with Escape"
  cd "$run" && exec "$OLDPWD/scripts/wine32.sh" run wine 'S:\Reelstart.exe'
fi
start_private_display
scripts/wine32.sh prefix "$build/wineprefix"
export WINEPREFIX=$build/wineprefix WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
ln -sfn "$run" "$WINEPREFIX/dosdevices/s:"
start_wine32_session
rm -f reelstart-sample.png
REELSTART_BUILD=$build REELSTART_EXE='S:\Reelstart.exe' \
  scripts/wine32.sh run scripts/screenshot.sh "$run" "$PWD/reelstart-sample.png" 2>&1 |
  grep -v '^qemu: uncaught target signal' || true
[ -s reelstart-sample.png ] || { echo "run-sample.sh: no screenshot was saved" >&2; exit 1; }
echo "No display here: the window was shown on a virtual display and saved as reelstart-sample.png"
