#!/usr/bin/env bash
# Installs what is missing, builds Reelstart.exe and runs it on the sample disc (or the disc folder
# given), as a disc would: the folder is copied with Reelstart.exe beside Configuration.ini and
# shown to Wine as drive S:. On a machine with a display the window appears there (close it with
# Escape); without one it is shown on a private virtual display, saved as reelstart-sample.png,
# and the command ends.
#
#   scripts/run-sample.sh [--disc-program] [FOLDER]
#
# By default the x86-64 build of the same sources (preset windows) runs under the system's Wine,
# which is steady and quick here. --disc-program runs the disc's own 32-bit program (preset
# windows32) under the emulated 32-bit Wine of scripts/wine32.sh, about ten times slower; a
# folder that holds a Reelstart.exe of its own (a kit's sample disc, a disc copied from a drive) is
# run with that program, otherwise with the build's. The command says which program it ran.
#
# The command always ends: every Wine step has a time limit (past it the command gives up and says
# which step and what Wine last wrote), Wine's output goes to a log file and never to this
# command's output, and the Wine session of the run's prefix is ended before the command ends, so
# none of Wine's session processes keeps a pipe, file or process of the command.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/lib/wine.sh

die() { echo "run-sample.sh: $*" >&2; exit 1; }

disc_program=0
folder=
for arg in "$@"; do
  case "$arg" in
    --disc-program) disc_program=1 ;;
    -*) die "usage: scripts/run-sample.sh [--disc-program] [FOLDER]" ;;
    *) [ -z "$folder" ] || die "usage: scripts/run-sample.sh [--disc-program] [FOLDER]"; folder=$arg ;;
  esac
done
disc=$(realpath -m "${folder:-sample-disc}")
[ -d "$disc" ] || die "no disc folder $disc"

scripts/install-deps.sh
if ((disc_program)); then
  scripts/wine32.sh prepare
  preset=windows32 launch=("$root/scripts/wine32.sh" run wine) shot_options=(--wine32) arch=win32
  # Seconds allowed, under emulation: to make the prefix (once), and for the window to show.
  prefix_seconds=600 window_seconds=300
else
  preset=windows launch=(wine) shot_options=() arch=
  prefix_seconds=180 window_seconds=60
fi
build=$root/build/$preset
[ -f "$root/build/$preset/CMakeCache.txt" ] || cmake --preset $preset >/dev/null
# The disc program's run keeps the folder's own Reelstart.exe, the one that would be burnt.
own_program=0
if ((disc_program)) && [ -f "$disc/Reelstart.exe" ]; then
  own_program=1
  cmake --build --preset $preset --target e2e_shot
else
  cmake --build --preset $preset --target Reelstart e2e_shot
fi

run=$root/build/sample-run
rm -rf "$run" && mkdir -p "$run"
cp -r "$disc"/. "$run"/
if ((own_program)); then
  echo "Running the folder's own program: $disc/Reelstart.exe"
else
  cp "$build/Reelstart.exe" "$run"/
  echo "Running the $preset build's program: $build/Reelstart.exe"
fi
wine_log=$root/build/sample-run.log
: >"$wine_log"

# A prefix of its own, apart from the tests' prefix of the build.
wine_environment "$build/sample-prefix" "$arch"
trap 'end_wine_session' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM


make_prefix() {
  make_wine_prefix "$prefix_seconds" || give_up "Wine could not make the prefix $WINEPREFIX within $prefix_seconds s"
}

# Wine's X11 windows of Reelstart.exe (named after the program).
reelstart_windows() { timeout 10 xdotool search --classname '^reelstart\.exe$' 2>/dev/null || true; }

if [ -n "${DISPLAY:-}" ] && timeout 10 xdpyinfo >/dev/null 2>&1; then
  make_prefix
  ln -sfn "$run" "$WINEPREFIX/dosdevices/s:"
  echo "Running Reelstart from drive S: ($run); close it with Escape"
  (cd "$run" && exec "${launch[@]}" 'S:\Reelstart.exe') </dev/null >>"$wine_log" 2>&1 &
  program=$!
  # The window must show within the time allowed; once it has gone (closed), the program has
  # 15 s to end.
  deadline=$((SECONDS + window_seconds)) shown=0
  while kill -0 "$program" 2>/dev/null; do
    if [ -n "$(reelstart_windows)" ]; then
      shown=1 deadline=$((SECONDS + 15))
    elif ((SECONDS >= deadline)); then
      if ((shown)); then give_up "Reelstart's window closed, but the program did not end within 15 s"; fi
      give_up "Reelstart showed no window within $window_seconds s"
    fi
    sleep 0.5
  done
  wait "$program" && status=0 || status=$?
  ((shown)) || give_up "Reelstart ended (status $status) without showing a window"
  exit 0
fi

# A white screen behind the window, so its rounded corners show in the picture.
start_private_display -wr
trap 'end_wine_session; stop_private_display' EXIT
make_prefix
ln -sfn "$run" "$WINEPREFIX/dosdevices/s:"
rm -f reelstart-sample.png
# screenshot.sh bounds each of its steps and ends the prefix's session itself; the outer limit
# is for the case it could not.
REELSTART_BUILD=$build REELSTART_EXE='S:\Reelstart.exe' REELSTART_SHOT_SECONDS=$window_seconds \
  timeout $((window_seconds + 150)) scripts/screenshot.sh "${shot_options[@]}" "$run" \
  "$root/reelstart-sample.png" "$WINEPREFIX" </dev/null ||
  give_up "no screenshot was saved"
[ -s reelstart-sample.png ] || give_up "no screenshot was saved"
echo "No display here: the window was shown on a virtual display and saved as reelstart-sample.png"
