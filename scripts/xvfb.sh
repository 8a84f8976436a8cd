#!/usr/bin/env bash
# Sourced by the other scripts: starts a private virtual display, exports DISPLAY, and stops the
# display when the sourcing script exits. Arguments are further Xvfb options (e.g. -wr for a
# white screen behind the windows).
start_private_display() {
  local fifo; fifo=$(mktemp -u); mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$fifo" 2>/dev/null &
  REELSTART_XVFB_PID=$!
  local n; read -r n <"$fifo"; rm -f "$fifo"
  export DISPLAY=":$n"
  # Wine's programs go first, so none of them complains about the display going away.
  # (Nothing here may fail: under `set -e` a failing command would become the script's status.)
  trap 'if [ -n "${WINEPREFIX:-}" ]; then timeout 30 wineserver -k 2>/dev/null || true; fi
        kill "$REELSTART_XVFB_PID" 2>/dev/null || true' EXIT
}
