#!/usr/bin/env bash
# The 32-bit run: builds the disc's 32-bit Reelstart.exe (build/windows32) and tries it under
# Wine's 32-bit part, private to this checkout (scripts/wine32.sh; the system's Wine is never
# changed), on a private virtual display, in a 32-bit Wine prefix:
#  - the Windows tests of the platform layer, of the program's resources and of the window's icon,
#    built 32-bit;
#  - a start-up smoke of Reelstart.exe (tests/wine/smoke, driven with the end-to-end driver, with
#    waits long enough for emulation): its window shown on the sample disc and saved as a
#    screenshot (build/windows32/reelstart-32bit.png), a second copy of it ending by itself, the
#    error box for a missing Configuration.ini, and the prompt for the MicroDVD player.
# The end-to-end suite's cases wait at most 10 s for a window and 4 s for a reaction: too short
# for emulation, so they are not run here.
# 32-bit programs run under emulation here (about ten times slower), so the run takes several
# minutes; the x86-64 build carries the whole end-to-end suite (scripts/test.sh).
#
#   scripts/test-32bit.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/wine.sh
source scripts/wine32.sh

scripts/install-deps.sh
scripts/wine32.sh prepare

build=build/windows32
cmake --preset windows32 >/dev/null
cmake --build --preset windows32 --target Reelstart test_wine_platform test_wine_resources \
  test_wine_host reelstart_smoke

start_private_display
wine_environment "$PWD/$build/wineprefix" win32
# (When the run ends, its Wine session ends, then the display: start_private_display.)
scripts/wine32.sh prefix "$WINEPREFIX"
start_wine32_session

# With the qemu scripts/wine32.sh installs, no Wine process dies under the emulator (with Debian
# 12's qemu 7.2 some did in every run), so the smoke's lines "qemu: uncaught target signal" are not
# hidden: one is a Wine process that died. The exit codes say whether the run passed.
status=0
echo "== Platform, resource and window icon tests (32-bit)"
ctest --preset windows32 -R '^wine/(platform|resources|host)$' || status=1

echo "== Start-up smoke (32-bit)"
smoke=$PWD/$build/smoke
shot=$PWD/$build/reelstart-32bit.png
rm -rf "$smoke" "$shot" && mkdir -p "$smoke/disc" "$smoke/empty" "$smoke/player"
cp -r sample-disc/. "$smoke/disc"/ && cp "$build/Reelstart.exe" "$smoke/disc"/
printf '[Player]\r\nuse microdvd\r\n' >"$smoke/player/Configuration.ini"
i686-w64-mingw32-objdump -f "$smoke/disc/Reelstart.exe" | grep -q 'file format pei-i386' ||
  { echo "FAILED: Reelstart.exe is not a 32-bit x86 program"; status=1; }
# The smoke program prints a line per check; at "window X Y W H" the window is saved from the
# screen, then the smoke goes on.
coproc SMOKE { scripts/wine32.sh run wine "$build/reelstart_smoke.exe" "$smoke/disc/Reelstart.exe" \
                 "$smoke/disc" "$smoke/empty" "$smoke/player" 2>&1; }
# shellcheck disable=SC2153  # SMOKE_PID is set by coproc
smoke_pid=$SMOKE_PID
exec {smoke_out}<&"${SMOKE[0]}" {smoke_in}>&"${SMOKE[1]}"
# Read until the smoke program has ended (not until its output is closed: a Wine process it
# started could keep that open).
while true; do
  if ! IFS= read -r -t 5 line <&"$smoke_out"; then
    kill -0 "$smoke_pid" 2>/dev/null && continue || break
  fi
  line=${line%$'\r'}
  case "$line" in
    "window "*)
      read -r _ x y w h <<<"$line"
      import -window root -crop "${w}x${h}+${x}+${y}" +repage "$shot"
      echo "ok window shown on the sample disc (${w}x${h}), saved as $shot"
      echo >&"$smoke_in" ;;
    *) echo "$line" ;;
  esac
done
wait "$smoke_pid" || status=1
[ -s "$shot" ] || { echo "FAILED: no screenshot of the window"; status=1; }

if ((status)); then echo "32-bit run: FAILED"; else echo "32-bit run: passed"; fi
exit $status
