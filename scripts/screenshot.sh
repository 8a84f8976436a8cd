#!/usr/bin/env bash
# Saves a PNG picture of Reelstart's window showing a disc folder.
#
#   scripts/screenshot.sh [--wine32] DISC_FOLDER OUT.png [WINEPREFIX]
#
# Runs Reelstart.exe of the Windows build (build/windows, or the build folder in REELSTART_BUILD)
# under Wine on the display in $DISPLAY, with DISC_FOLDER as its current folder; waits until its
# window is shown and painted (or, if the program shows a box first, that box); saves that part
# of the screen to OUT.png; closes the program and ends the Wine session of the prefix. The Wine
# prefix is the one given, else $WINEPREFIX, else the build's own; it must be made already.
# The caller provides the display (e.g. a private Xvfb).
#   --wine32                 run under the private 32-bit Wine (scripts/wine32.sh)
#   REELSTART_EXE            another program (a Windows path such as S:\Reelstart.exe as it stands)
#   REELSTART_WINDOW_CLASS   wait for another window class
#   REELSTART_SHOT_SECONDS   how long to wait for the window (default 60)
#
# Nothing of the caller's is handed to Wine: Wine's output goes to a log file, its input is a
# private fifo, and every process of the prefix's session is ended before this script ends, so a
# caller reading this script's output through a pipe sees it close when the script ends.
set -euo pipefail

die() { echo "screenshot.sh: $*" >&2; exit 1; }

wine32=0
if [ "${1:-}" = --wine32 ]; then wine32=1; shift; fi
[ $# -ge 2 ] || die "usage: scripts/screenshot.sh [--wine32] DISC_FOLDER OUT.png [WINEPREFIX]"
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/lib/wine.sh"
disc=$(realpath "$1") || die "no disc folder $1"
[ -d "$disc" ] || die "no disc folder $1"
out=$(realpath -m "$2")
build=$(realpath -m "${REELSTART_BUILD:-$root/build/windows}")
exe=${REELSTART_EXE:-$build/Reelstart.exe}
# A Windows path (e.g. S:\Reelstart.exe on a disc drive) is passed as it stands.
[[ "$exe" =~ ^[A-Za-z]:\\ ]] || exe=$(realpath -m "$exe")
shot=$build/e2e/e2e_shot.exe
if ((wine32)); then arch=win32; else arch=; fi
wine_environment "$(realpath -m "${3:-${WINEPREFIX:-$build/wineprefix}}")" "$arch"
seconds=${REELSTART_SHOT_SECONDS:-60}

[ -n "${DISPLAY:-}" ] || die "no display: start one (e.g. Xvfb) and export DISPLAY"
[[ "$exe" =~ ^[A-Za-z]:\\ ]] || [ -f "$exe" ] || die "$exe is missing: build it with cmake --build --preset windows"
[ -f "$WINEPREFIX/system.reg" ] || die "$WINEPREFIX is not a Wine prefix (make it with make_wine_prefix, scripts/lib/wine.sh)"
if [ ! -f "$shot" ]; then
  cmake --build "$build" --target e2e_shot >/dev/null || die "cannot build e2e_shot in $build"
fi

work=$(mktemp -d "$build/shot.XXXXXX")
wine_log=$work/wine.log
trap 'end_wine_session; rm -rf "$work"' EXIT

# e2e_shot starts the program, prints "X Y WIDTH HEIGHT window|box" once it is painted, and
# closes the program when its input gets a line (or ends). Its output goes to a file read here;
# its input is a fifo this script holds open (read-write, so opening it never waits).
mkfifo "$work/control"
exec {control}<>"$work/control"
if ((wine32)); then launch=("$root/scripts/wine32.sh" run wine); else launch=(wine); fi
(cd "$disc" && exec "${launch[@]}" "$shot" --class "${REELSTART_WINDOW_CLASS:-TMainForm}" \
   --timeout-ms $((seconds * 1000)) "$exe") <"$work/control" >"$work/shown" 2>"$wine_log" &
shot_pid=$!

deadline=$((SECONDS + seconds + 10))
rect=
until rect=$(grep -a -m1 -E '^-?[0-9]+ -?[0-9]+ [0-9]+ [0-9]+ (window|box)' "$work/shown"); do
  if ! kill -0 "$shot_pid" 2>/dev/null; then
    wait "$shot_pid" && status=0 || status=$?
    give_up "the program showed no window (the starter ended with status $status)"
  fi
  ((SECONDS < deadline)) || give_up "no window was shown within $seconds s"
  sleep 0.2
done
read -r x y w h kind <<<"${rect%$'\r'}"
timeout 30 import -window root -crop "${w}x${h}+${x}+${y}" +repage "$out" ||
  give_up "could not save the screen (import failed or took over 30 s)"
echo close >&"$control"
exec {control}>&-
# The program closes its window and ends; if it does not within 20 s, the session ends anyway.
deadline=$((SECONDS + 20))
while kill -0 "$shot_pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.2; done
echo "Saved the $kind (${w}x${h} at $x,$y) as $out"
