#!/usr/bin/env bash
# Sourced by the scripts that run Wine: ends a prefix's Wine session for good.
#
# The first program of a Wine session starts the session's system processes (services.exe,
# plugplay.exe, svchost.exe, winedevice.exe, and the server), which inherit that program's
# standard handles and outlive it. A script that hands Wine a pipe of its caller could leave the
# caller waiting for them; so the scripts give Wine files, and end the session with
# end_wine_session before they end.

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
