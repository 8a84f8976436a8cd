#!/usr/bin/env bash
# Saves a PNG picture of Reelstart's window showing a disc folder.
#
#   scripts/screenshot.sh DISC_FOLDER OUT.png [WINEPREFIX]
#
# Runs Reelstart.exe of the Windows build (build/windows, or the build folder in REELSTART_BUILD)
# under Wine on the display in $DISPLAY, with DISC_FOLDER as its current folder; waits until its
# window is shown and painted (or, if the program shows a box first, that box); saves that part
# of the screen to OUT.png; closes the program. The Wine prefix is the one given, else
# $WINEPREFIX, else the build's own. The caller provides the display (e.g. a private Xvfb).
# REELSTART_EXE and REELSTART_WINDOW_CLASS run another program / wait for another window class.
set -euo pipefail

die() { echo "screenshot.sh: $*" >&2; exit 1; }

[ $# -ge 2 ] || die "usage: scripts/screenshot.sh DISC_FOLDER OUT.png [WINEPREFIX]"
root=$(cd "$(dirname "$0")/.." && pwd)
disc=$(realpath "$1") || die "no disc folder $1"
[ -d "$disc" ] || die "no disc folder $1"
out=$(realpath -m "$2")
build=$(realpath -m "${REELSTART_BUILD:-$root/build/windows}")
exe=${REELSTART_EXE:-$build/Reelstart.exe}
# A Windows path (e.g. S:\Reelstart.exe on a disc drive) is passed as it stands.
[[ "$exe" =~ ^[A-Za-z]:\\ ]] || exe=$(realpath -m "$exe")
shot=$build/e2e/e2e_shot.exe
WINEPREFIX=$(realpath -m "${3:-${WINEPREFIX:-$build/wineprefix}}")
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

[ -n "${DISPLAY:-}" ] || die "no display: start one (e.g. Xvfb) and export DISPLAY"
[[ "$exe" =~ ^[A-Za-z]:\\ ]] || [ -f "$exe" ] || die "$exe is missing: build it with cmake --build --preset windows"
if [ ! -f "$shot" ]; then
  cmake --build "$build" --target e2e_shot >/dev/null || die "cannot build e2e_shot in $build"
fi
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Preparing the Wine prefix $WINEPREFIX (once)" >&2
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi

# e2e_shot starts the program, prints "X Y WIDTH HEIGHT window|box" once it is painted, and
# closes the program when its input gets a line (or ends).
window_class=${REELSTART_WINDOW_CLASS:-TMainForm}
coproc SHOT { cd "$disc" && exec wine "$shot" --class "$window_class" "$exe"; }
# shellcheck disable=SC2153  # SHOT_PID is set by coproc
shot_pid=$SHOT_PID
if ! read -r -t 90 x y w h kind <&"${SHOT[0]}"; then
  wait "$shot_pid" || true
  die "the program showed no window"
fi
kind=${kind%$'\r'}
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out"
echo close >&"${SHOT[1]}"
wait "$shot_pid" || true
echo "Saved the $kind (${w}x${h} at $x,$y) as $out"
