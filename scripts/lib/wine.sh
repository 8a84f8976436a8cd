#!/usr/bin/env bash
# Sourced by every script that runs Wine, and by the build's test wrapper (cmake/wine-run.sh.in):
# how Wine is run here, written once.
#
#   start_private_display [XVFB-OPTION...]  a private virtual display in DISPLAY; when the script
#                                           exits, the Wine session ends, then the display stops
#   stop_private_display                    stops it now
#   wine_environment PREFIX [win32]         exports Wine's settings for the prefix PREFIX (win32:
#                                           a 32-bit prefix, for the emulated Wine of wine32.sh)
#   make_wine_prefix SECONDS                makes $WINEPREFIX a Wine prefix, unless it is one
#   prepare_wine_prefix BUILD               both, for a build folder's own prefix BUILD/wineprefix
#   wine_session_processes                  the processes of the Wine session of $WINEPREFIX
#   end_wine_session                        ends them all
#   give_up MESSAGE                         says what went wrong, with Wine's last lines, and exits
#   windows_path PATH                       PATH as a program under Wine names it (Z:\...)
#
# The first program of a Wine session starts the session's system processes (services.exe,
# plugplay.exe, svchost.exe, winedevice.exe, and the server), which inherit that program's
# standard handles and outlive it. A script that hands Wine a pipe of its caller could leave the
# caller waiting for them; so the scripts give Wine files, and end the session with
# end_wine_session before they end.
wine_library_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Starts a private virtual display (further arguments are Xvfb options, e.g. -wr for a white
# screen behind the windows), exports DISPLAY, and stops the display when the sourcing script
# exits.
start_private_display() {
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$fifo" 2>/dev/null &
  REELSTART_XVFB_PID=$!
  local n; read -r n <"$fifo"; rm -f "$fifo"
  export DISPLAY=":$n"
  # Wine's programs go first, so none of them complains about the display going away.
  # (Nothing here may fail: under `set -e` a failing command would become the script's status.)
  trap 'end_wine_session; stop_private_display' EXIT
}

stop_private_display() {
  if [ -n "${REELSTART_XVFB_PID:-}" ]; then kill "$REELSTART_XVFB_PID" 2>/dev/null || true; fi
}

# Wine's settings for the prefix PREFIX: no debugging output unless the caller asked for some in
# WINEDEBUG, no offer to install Mono or Gecko (a dialog nobody would answer), and no debugger for
# a program that crashes (Wine would start one and wait for it forever; the program ends instead,
# with its failure). With `win32`, the prefix is 32-bit: the emulated Wine of scripts/wine32.sh
# has no 64-bit half.
wine_environment() {
  export WINEPREFIX=$1 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
  if [ "${2:-}" = win32 ]; then export WINEARCH=win32; fi
}

# Makes $WINEPREFIX a Wine prefix (32-bit when WINEARCH is win32), unless it is one: boots Wine in
# it, waits a bounded time for the session to end by itself, then ends it. Wine's output goes to
# $wine_log when the script has one. At most SECONDS in all; fails when no prefix was made.
make_wine_prefix() {
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  local seconds=$1 log=${wine_log:-/dev/null}
  if [ "${WINEARCH:-}" = win32 ]; then
    echo "Preparing the 32-bit Wine prefix $WINEPREFIX (once, about a minute)"
    # Under emulation the prefix's system processes (the desktop, the device manager) do not
    # always end by themselves, so waiting for the server to go idle can last for ever: ask them to
    # end, wait a bounded time, then end the server (it writes the registry out as it goes). The
    # whole of it is bounded too: wineboot itself can hang under emulation.
    timeout "$seconds" "$wine_library_root/scripts/wine32.sh" run \
      sh -c 'wineboot -i; wineboot -s; timeout 120 wineserver -w || wineserver -k' </dev/null >>"$log" 2>&1 || true
  else
    echo "Preparing the Wine prefix $WINEPREFIX (once)"
    timeout "$seconds" sh -c 'wineboot -i; timeout 120 wineserver -w' </dev/null >>"$log" 2>&1 || true
  fi
  end_wine_session
  [ -f "$WINEPREFIX/system.reg" ]
}

# A Wine prefix of a build folder's own (BUILD/wineprefix, the one its tests run in), made once,
# with Wine's settings exported.
prepare_wine_prefix() {
  wine_environment "$1/wineprefix"
  make_wine_prefix 600 || echo "Wine could not make the prefix $WINEPREFIX" >&2
}

# The processes of the Wine session of $WINEPREFIX: Wine's own programs and servers, and, under the
# emulated 32-bit Wine, the emulator running them, whose environment names that prefix.
wine_session_processes() {
  local environ exe
  # One grep reads every process's environment; only its few hits are looked at more closely.
  grep -lzxF "WINEPREFIX=$WINEPREFIX" /proc/[0-9]*/environ 2>/dev/null | while read -r environ; do
    exe=$(readlink "${environ%/environ}/exe" 2>/dev/null) || continue
    case "$exe" in */wine*|*/qemu-i386*) echo "${environ//[^0-9]/}" ;; esac
  done
  return 0
}

# Ends every process of the Wine session of $WINEPREFIX: asks the server to end them all, waits
# a bounded time, then kills whatever is left. Never fails.
end_wine_session() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  timeout 30 wineserver -k >/dev/null 2>&1 || true
  local deadline=$((SECONDS + 15)) left
  while left=$(wine_session_processes) && [ -n "$left" ]; do
    if ((SECONDS >= deadline)); then
      echo "Wine's processes ${left//$'\n'/ } of $WINEPREFIX did not end when told: killed" >&2
      # shellcheck disable=SC2086  # a list of process ids
      kill -KILL $left 2>/dev/null || true
      break
    fi
    sleep 0.2
  done
  return 0
}

# PATH as a program under Wine names it, through the drive Z: that every prefix maps to the root
# folder: what `winepath -w` prints, without starting a Wine program for it. (A Wine program started
# while the session's server is ending can fail without a word, and `winepath` in a command
# substitution would hand the session's system processes the substitution's pipe.)
windows_path() {
  local path; path=$(realpath -m -- "$1")
  printf 'Z:%s\n' "${path//\//\\}"
}

# Says, as the script $0, what went wrong, with the last lines Wine wrote to the log $wine_log, and
# ends the script.
give_up() {
  local me; me=$(basename "$0")
  echo "$me: $*" >&2
  if [ -s "${wine_log:-}" ]; then
    echo "$me: the last lines Wine wrote ($wine_log):" >&2
    tail -n 15 "$wine_log" | sed 's/^/  /' >&2
  fi
  exit 1
}
