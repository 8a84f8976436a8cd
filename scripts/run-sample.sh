#!/usr/bin/env bash
# Installs what is missing, builds Reelstart.exe and runs it on the sample disc (or the disc folder
# given), as a disc would: the folder is copied with Reelstart.exe beside Configuration.ini and
# shown to Wine as drive S:. On a machine with a display the window appears there; without one it
# runs on a private virtual display and a screenshot of the window is saved as
# reelstart-sample.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
source scripts/wine-prefix.sh
disc=$(realpath "${1:-sample-disc}")

scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target Reelstart e2e_shot

run=$PWD/build/sample-run
rm -rf "$run" && mkdir -p "$run"
cp -r "$disc"/. "$run"/ && cp build/windows/Reelstart.exe "$run"/

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  prepare_wine_prefix "$PWD/build/windows"
  ln -sfn "$run" "$WINEPREFIX/dosdevices/s:"
  echo "Running Reelstart from drive S: ($run); close it with Escape"
  cd "$run" && exec wine 'S:\Reelstart.exe'
fi
start_private_display
prepare_wine_prefix "$PWD/build/windows"
ln -sfn "$run" "$WINEPREFIX/dosdevices/s:"
REELSTART_EXE='S:\Reelstart.exe' scripts/screenshot.sh "$run" "$PWD/reelstart-sample.png"
echo "No display here: the window was shown on a virtual display and saved as reelstart-sample.png"
