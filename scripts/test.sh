#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the native unit tests (with
# address, leak and undefined-behaviour sanitizers), the Windows tests (platform layer and
# end-to-end runs of Reelstart.exe) under Wine on a private virtual display, then a short fuzzing
# run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh
source scripts/wine-prefix.sh

scripts/install-deps.sh

cmake --preset native >/dev/null
cmake --build --preset native
cmake --preset windows >/dev/null
cmake --build --preset windows

start_private_display
prepare_wine_prefix "$PWD/build/windows"

status=0
ctest --preset native || status=1
ctest --preset windows || status=1
wineserver -k 2>/dev/null || true
# A short bounded fuzzing run (about a minute in all) of the configuration loader, the picture
# checks and the JPEG decoder.
scripts/fuzz.sh 20 || status=1
exit $status
