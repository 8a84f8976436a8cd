#!/usr/bin/env bash
# Installs what is missing, builds Reelstart.exe and runs it on the sample disc (or the disc folder
# given). On a machine with a display the window appears there; without one it runs on a private
# virtual display and a screenshot of the window is saved as reelstart-sample.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
source scripts/wine-prefix.sh
disc=$(realpath "${1:-sample-disc}")

scripts/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target Reelstart
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  prepare_wine_prefix "$PWD/build/windows"
  echo "Running Reelstart on $disc (close it with Escape)"
  cd "$disc" && exec wine "$OLDPWD/build/windows/Reelstart.exe"
fi
start_private_display
prepare_wine_prefix "$PWD/build/windows"
scripts/screenshot.sh "$disc" "$PWD/reelstart-sample.png"
echo "No display here: the window was shown on a virtual display and saved as reelstart-sample.png"
